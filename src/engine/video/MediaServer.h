#pragma once

namespace Morvex {

/// The reader program's work: reads the one file that the host asks for on the socket `socket`, within `megabytes`
/// beyond what the program holds when it has started (which the host may raise up to `most`), and answers each
/// request, until the host closes the socket. Gives the program's exit status.
int ServeMedia(int socket, int megabytes, int most);

/// Keeps this process, from now on, from starting any other process or program; it may still start threads. The
/// reader does so before it reads, so that what a file makes of it leaves nothing behind when it is ended. Throws
/// where the system cannot.
void ForbidNewProcesses();

}  // namespace Morvex
