#pragma once

#include <QString>

namespace vuvudi {

class Label;

// Writes a label's caption in its family at `points`, or smaller when the words would
// not fit the label (wrapped), so a long game name stays whole.
void setFittedCaption(Label* label, const QString& caption, double points);

}  // namespace vuvudi
