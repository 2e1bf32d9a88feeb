#pragma once
// The system's font configuration, read ahead on a second thread.
//
// Where Qt finds its fonts through fontconfig (Linux), the first font the
// program asks for makes fontconfig read the system's configuration files and
// font caches: about a fifth of the start-up's work, on the main thread, after
// the application object has connected to the display. Read on a second
// thread while the application object is being made, the configuration is
// ready when the first font is asked for, and Qt finds it loaded. Nothing else
// changes: the same configuration, the same fonts, read once.
//
// Where fontconfig is not in the process (Windows, the browser, a Qt built
// without it), it does nothing.

#include <thread>

class FontConfigAhead
{
public:
    // Starts reading. Make it before the application object.
    FontConfigAhead();
    // Waits until the configuration is read.
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead &) = delete;
    FontConfigAhead &operator=(const FontConfigAhead &) = delete;

    // Waits until the configuration is read. Call it before the first font is
    // asked for: one asked for sooner would read the configuration a second
    // time.
    void Wait();

private:
    std::thread reader_;
};
