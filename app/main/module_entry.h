#pragma once

// The one symbol the host resolves in data/app.so. Given the arguments after the program name (UTF-8),
// it starts the program and returns the widget to show as the window's content; on failure it
// returns null and writes the reason (UTF-8, NUL-terminated) into errorText.
extern "C" {
typedef void* (*RolvaneEntryFunction)(int argc, const char* const* argv, char* errorText, int errorCapacity);
}

#define ROLVANE_ENTRY_SYMBOL "rolvane_main"
