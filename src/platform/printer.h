#pragma once

class QTextDocument;

namespace platform {

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the whole document on the default printer, without a dialog.
    // Returns false when there is nothing to print on.
    virtual bool print(const QTextDocument& document) = 0;
};

} // namespace platform
