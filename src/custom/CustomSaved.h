/*
 * The saved-pattern notice form: its registered name and caption, its OK button, its load and
 * click handlers, and the cached background it paints.
 */
#pragma once

#include <QImage>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Form.h"

namespace vuvudi {

// The notice after a pattern was saved.
class CustomSaved : public Form {
    Q_OBJECT
public:
    static constexpr const char* kFormName = "CustomSaved";
    static constexpr const char* kCaption = "You Game Has Been Saved!";
    explicit CustomSaved(Services& services);

    Image* OkButton;

    void Form_Load() override;
    void OKButton_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
};

}  // namespace vuvudi
