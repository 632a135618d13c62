// The last-ditch restore of the terminal when the program dies (a fatal signal, or
// std::terminate): the saved terminal modes and the bytes that leave the session, prepared in
// advance so that putting them back takes only async-signal-safe calls.
#pragma once
#include <string_view>
#include <termios.h>

// Prepares (or updates) what a restore puts back; `leaveBytes` longer than a few hundred
// bytes are cut.
void ArmEmergencyRestore(const termios& original, std::string_view leaveBytes);
// The session has ended normally: nothing left to restore.
void DisarmEmergencyRestore();
// Async-signal-safe; does something only once per arming.
void EmergencyRestore();
