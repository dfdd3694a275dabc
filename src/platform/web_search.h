#pragma once

#include <QString>

namespace platform {

// The outside web-search component: called once per search, result unused.
class WebSearch {
public:
    virtual ~WebSearch() = default;
    virtual void search(const QString& text, const QString& homePage) = 0;
};

} // namespace platform
