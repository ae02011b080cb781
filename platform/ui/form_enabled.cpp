#include "platform/ui/form_enabled.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "platform/ui/user_input.h"

namespace ranvik {

namespace {

// Drops the input meant for a disabled form while any form is disabled; it
// watches the whole program only then.
class DisabledForms : public QObject {
public:
    static DisabledForms& Instance() {
        static auto* forms = new DisabledForms;
        return *forms;
    }

    void Set(QWidget& form, bool enabled) {
        Prune();
        const auto it = std::find(forms_.begin(), forms_.end(), &form);
        if (enabled) {
            if (it == forms_.end()) return;
            forms_.erase(it);
        } else {
            if (it != forms_.end()) return;
            forms_.emplace_back(&form);
        }
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) return;
        if (forms_.empty()) {
            app->removeEventFilter(this);
        } else {
            app->installEventFilter(this);
        }
    }

    // A form holds the child windows inside it, not the windows of their
    // own it owns: a message box shown over a disabled form takes the
    // user's answer, as a box over a disabled window does on every desktop.
    bool Disabled(const QWidget* widget) const {
        for (; widget != nullptr; widget = widget->parentWidget()) {
            for (const QPointer<QWidget>& form : forms_)
                if (form == widget) return true;
            if (widget->isWindow()) return false;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsUserInput(event->type())) return false;
        if (watched->isWidgetType()) return Disabled(static_cast<QWidget*>(watched));
        // A shortcut goes to its action, not to a widget: it belongs to the
        // window the user is typing in.
        if (event->type() == QEvent::Shortcut) return Disabled(QApplication::activeWindow());
        return false;
    }

private:
    DisabledForms() = default;
    void Prune() {
        forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [](const QPointer<QWidget>& f) { return f.isNull(); }),
                     forms_.end());
    }
    std::vector<QPointer<QWidget>> forms_;
};

}  // namespace

void SetFormEnabled(QWidget& form, bool enabled) { DisabledForms::Instance().Set(form, enabled); }

bool FormEnabled(const QWidget& form) { return form.isEnabled() && !DisabledForms::Instance().Disabled(&form); }

}  // namespace ranvik
