/*
 * Looks up, lists, unloads and finally deletes the windows held in the registry's list of guarded
 * pointers. An entry whose window was destroyed elsewhere reads as null; lookups and listings skip
 * it, and each unload purges such entries. Unloading a registered window that leaves the list
 * empty fires the last-unloaded callback.
 */
#include "platform/widgets/Forms.h"

#include <algorithm>

namespace vuvudi {

Forms::~Forms() {
    // Deletes only windows still alive and still listed; an unloaded window was removed from the
    // list and is left to its pending deleteLater.
    for (auto& f : open_)
        if (f) delete f.data();
}

Form* Forms::findByName(const QString& name) const {
    for (const auto& f : open_)
        if (f && f->formName() == name) return f.data();
    return nullptr;
}

bool Forms::isLoaded(const Form* form) const {
    // Compares addresses only, so a null entry never matches a live window.
    return std::any_of(open_.begin(), open_.end(), [&](const auto& f) { return f.data() == form; });
}

void Forms::unload(Form* form) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& f) { return f.data() == form; });
    if (it == open_.end()) return;
    // Removed before hiding, so isLoaded is already false while the window is hidden and queued
    // for deletion.
    open_.erase(it);
    form->hide();
    form->deleteLater();
    open_.erase(std::remove_if(open_.begin(), open_.end(), [](const auto& f) { return f.isNull(); }),
                open_.end());
    // An unknown window returned early above, so the callback fires only when this call removed a
    // real window.
    if (open_.empty() && onLastUnloaded_) onLastUnloaded_();
}

void Forms::unload(const QString& name) {
    if (Form* f = findByName(name)) unload(f);
}

std::vector<Form*> Forms::openForms() const {
    std::vector<Form*> result;
    for (const auto& f : open_)
        if (f) result.push_back(f.data());
    return result;
}

}  // namespace vuvudi
