#include "windows_services.h"

#ifdef Q_OS_WIN
// First: the other Windows headers need its types.
#include <windows.h>

#include <cstdio>
#include <dwmapi.h>
#include <io.h>
#include <iostream>
#include <objbase.h>

namespace rolvane::host {

namespace {

// Not named in older SDK headers.
constexpr DWORD kUseImmersiveDarkMode = 20;

// A program of the Windows subsystem starts without usable standard streams; streams that the
// parent redirected to a file stay as they are.
void useConsoleForStandardStreams() {
    FILE* stream = nullptr;
    if (_fileno(stdout) < 0 && freopen_s(&stream, "CONOUT$", "w", stdout) != 0) {
        return;
    }
    if (_fileno(stderr) < 0 && freopen_s(&stream, "CONOUT$", "w", stderr) != 0) {
        _dup2(_fileno(stdout), 2);
    }
    std::ios::sync_with_stdio();
}

} // namespace

void attachConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS) || (IsDebuggerPresent() && AllocConsole())) {
        useConsoleForStandardStreams();
    }
}

ComApartment::ComApartment() : m_initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
    if (m_initialised) {
        CoUninitialize();
    }
}

void applyTitleBarTheme(WId window) {
    DWORD lightTheme = 0;
    DWORD size = sizeof lightTheme;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &lightTheme, &size) != ERROR_SUCCESS) {
        return;
    }
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(window), kUseImmersiveDarkMode, &dark, sizeof dark);
}

bool isThemeChangeMessage(const void* message) {
    return static_cast<const MSG*>(message)->message == WM_DWMCOLORIZATIONCOLORCHANGED;
}

} // namespace rolvane::host
#endif
