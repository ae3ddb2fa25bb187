#pragma once
// Qt ends the process with abort() when no window system can be had while
// the application object is made (no display named, a display that does not
// answer, a platform that does not exist), after printing advice about
// reinstalling. While one of these lives, that end is the program's own
// instead: one line on standard error naming what is missing, and exit
// status 1. Qt's other messages of that moment are held and passed on once
// the application object stands, so a start that succeeds prints what it
// printed before.

#include <QString>

namespace vm::app {

class PlatformStart final {
public:
    PlatformStart();
    ~PlatformStart();  // passes the held messages on

    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;
};

// What is missing, in the program's words, from the surroundings Qt started in.
QString missingWindowSystem();

}  // namespace vm::app
