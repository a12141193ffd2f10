/*
 * Wraps the Windows calls for console output, COM, the command line, monitor DPI and the title
 * bar. Failures become fallback values or no action instead of exceptions raised here. The title
 * bar path reads the registry, lets useDarkTitleBar decide, and passes the answer to the window
 * manager.
 */
#ifdef _WIN32

#include "WindowsPlatform.h"

#include <cstdio>
#include <dwmapi.h>
#include <io.h>
#include <iostream>
#include <optional>
#include <shellapi.h>
#include <shellscalingapi.h>
#include <windows.h>

#ifndef DWMWA_USE_IMMERSIVE_DARK_MODE
#define DWMWA_USE_IMMERSIVE_DARK_MODE 20
#endif

namespace {

constexpr wchar_t personalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t lightThemeValue[] = L"AppsUseLightTheme";

void reopenOnConsole(FILE* stream, int descriptor)
{
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stream) != 0)
        _dup2(_fileno(stdout), descriptor);
}

std::optional<std::uint32_t> readAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The type filter makes a value that is not a DWORD fail, so it is treated like a missing one.
    const LSTATUS status = RegGetValueW(
        HKEY_CURRENT_USER, personalizeKey, lightThemeValue, RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace

void attachConsole()
{
    // Attaching fails when the parent has no console, as after a start from the desktop; a new one
    // is then opened only under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!IsDebuggerPresent() || !AllocConsole())
            return;
    }
    reopenOnConsole(stdout, 1);
    reopenOnConsole(stderr, 2);
    std::ios::sync_with_stdio();
}

// S_FALSE, for COM already initialised on this thread, counts as success and also needs its
// CoUninitialize; a failed call must not be balanced.
ComApartment::ComApartment()
    : m_initialized(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
{ }

ComApartment::~ComApartment()
{
    if (m_initialized)
        CoUninitialize();
}

std::vector<std::u16string> windowsCommandLine()
{
    int count = 0;
    LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!split)
        return {};
    std::vector<std::u16string> arguments;
    // wchar_t is 16 bits wide on Windows, so the units can be read as char16_t.
    for (int i = 0; i < count; ++i)
        arguments.emplace_back(reinterpret_cast<const char16_t*>(split[i]));
    // The pointers and strings share one block, released only after the texts are copied.
    LocalFree(split);
    return arguments;
}

int monitorDpiAt(WindowPoint point)
{
    const HMONITOR monitor = MonitorFromPoint(POINT { point.x, point.y }, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = 96;
    UINT dpiY = 96;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        return 96;
    // Windows reports the same DPI for both axes, so one is enough.
    return static_cast<int>(dpiX);
}

void applyTitleBarTheme(void* windowHandle)
{
    const std::optional<bool> dark = useDarkTitleBar(readAppsUseLightTheme());
    if (!dark)
        return;
    // The attribute is read as a four-byte BOOL, so a one-byte bool would have the wrong size.
    const BOOL enabled = *dark ? TRUE : FALSE;
    DwmSetWindowAttribute(
        static_cast<HWND>(windowHandle), DWMWA_USE_IMMERSIVE_DARK_MODE, &enabled, sizeof(enabled));
}

bool isColorizationChange(unsigned int message)
{
    return message == WM_DWMCOLORIZATIONCOLORCHANGED;
}

#endif
