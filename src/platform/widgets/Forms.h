#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "platform/widgets/Form.h"
#include "platform/widgets/RunGate.h"

namespace vuvudi {

class Services;

// The registry of open windows. The first access to a window that is not open
// creates it hidden and runs its load step; the list of open windows keeps load
// order; unloading a window destroys it and its state.
class Forms {
public:
    explicit Forms(Services& services) : services_(services) {}
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    template <class T>
    T& get() {
        if (T* existing = find<T>()) return *existing;
        T* created = new T(services_);
        created->hide();
        open_.push_back(created);
        created->Form_Load();
        // The load step may have unloaded the window again; it then still lives
        // until the event loop runs, so the reference stays valid for this event.
        return *created;
    }

    template <class T>
    T* find() const {
        return dynamic_cast<T*>(findByName(QString::fromLatin1(T::kFormName)));
    }

    Form* findByName(const QString& name) const;
    bool isLoaded(const Form* form) const;
    bool isLoaded(const QString& name) const { return findByName(name) != nullptr; }

    void unload(Form* form);
    void unload(const QString& name);

    // The open windows in load order.
    std::vector<Form*> openForms() const;

    // Called when the last open window has been unloaded (the program then ends).
    void setOnLastUnloaded(std::function<void()> callback) { onLastUnloaded_ = std::move(callback); }

    // While a run is under way, no window takes a command.
    RunGate& gate() { return gate_; }
    const RunGate& gate() const { return gate_; }

private:
    Services& services_;
    std::vector<QPointer<Form>> open_;
    std::function<void()> onLastUnloaded_;
    RunGate gate_;
};

}  // namespace vuvudi
