#pragma once

#include <utility>

// A window that exists at most once and is loaded on first use, so that code can
// reach "the" frmMain the way the windows refer to one another.
template <class Form> class FormInstance {
public:
    static Form* instance()
    {
        if (!current)
            new Form;
        return current;
    }
    static Form* loaded() { return current; }
    // Hides the window and lets it go; the next instance() loads a fresh one.
    static void unload()
    {
        if (Form* form = std::exchange(current, nullptr)) {
            form->hide();
            form->deleteLater();
        }
    }

protected:
    FormInstance() { current = static_cast<Form*>(this); }
    ~FormInstance()
    {
        if (current == static_cast<Form*>(this))
            current = nullptr;
    }

private:
    static inline Form* current = nullptr;
};
