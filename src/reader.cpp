// The reader of media files: the host starts one for each file that it plays, with a socket as descriptor 3 and
// the megabytes that it may use and the most that the host may raise that to as its arguments.

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/video/MediaServer.h"

// Under the address sanitizer, freed memory is held back from reuse for a while; the reader keeps little of it, so that
// its watched memory is that of the file. Its leaks are not looked for at its exit, as that takes a process of its
// own, which the reader may not start.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:detect_leaks=0"; }

int main(int argc, char** argv) {
    const int megabytes = argc == 3 ? std::atoi(argv[1]) : 0;
    const int most = argc == 3 ? std::atoi(argv[2]) : 0;
    if (megabytes <= 0 || most < megabytes) {
        std::fputs("tavlo-reader is started by the host, for the files that it plays\n", stderr);
        return 2;
    }
    // The host ends it, also when a key ends the host; and should the host's thread that started it go first, as when
    // the host is killed, it goes too, whatever it is reading.
    std::signal(SIGINT, SIG_IGN);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return Morvex::ServeMedia(3, megabytes, most);
}
