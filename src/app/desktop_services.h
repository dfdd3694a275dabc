#pragma once

namespace platform {

// The desktop behind the seams the start window uses: message box, file dialog, clock
// and launcher. Called once by main().
void installStartServices();
// The rest, which the windows behind the start choice add: printer, network, web search.
void installWindowServices();
// Both: the real desktop behind every seam.
inline void installDesktopServices()
{
    installStartServices();
    installWindowServices();
}

} // namespace platform
