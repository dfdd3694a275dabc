#pragma once

// A window that exists at most once and is loaded on first use, so that code can
// reach "the" frmMain the way the windows refer to one another.
template <class Form> class FormInstance {
public:
    static Form* instance()
    {
        if (!current)
            new Form;
        return loaded();
    }
    // Only ever called once the window is built: the base constructor records itself as
    // this base, never as the window it is not yet.
    static Form* loaded() { return static_cast<Form*>(current); }
    // Hides the window and lets it go; the next instance() loads a fresh one.
    static void unload()
    {
        if (Form* form = loaded()) {
            current = nullptr;
            form->hide();
            form->deleteLater();
        }
    }

protected:
    FormInstance() { current = this; }
    ~FormInstance()
    {
        if (current == this)
            current = nullptr;
    }

private:
    static inline FormInstance* current = nullptr;
};
