#pragma once

#include <QString>

namespace platform {

// Message boxes carry no title of their own: the application's title shows.
// A two-line text joins its lines with '\r' alone.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void information(const QString& text) = 0;
    virtual void critical(const QString& text) = 0;
    // Yes/No with the information icon; true for Yes.
    virtual bool question(const QString& text) = 0;
};

} // namespace platform
