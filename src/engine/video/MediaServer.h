#pragma once

namespace Morvex {

/// The reader program's work: reads the one file that the host asks for on the socket `socket`, within `megabytes`
/// beyond what the program holds when it has started (which the host may raise up to `most`), and answers each
/// request, until the host closes the socket. Gives the program's exit status.
int ServeMedia(int socket, int megabytes, int most);

}  // namespace Morvex
