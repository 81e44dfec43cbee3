// install_probe: looks, from inside Windows (Wine), at what the installer made.
//
//   install_probe shortcut LNK
//       prints the shortcut's target, arguments, working folder, icon, show command and
//       description, one "key=value" line each, as Windows' shell reads them
//   install_probe run LNK [EDIT BUTTON LABEL TEXT]
//       starts the shortcut's target in its working folder and waits for the program's TForm1
//       window; given control ids, puts TEXT into the EDIT, clicks the BUTTON and prints
//       "label=" and the LABEL's text; then closes the window and exits with the program's
//       exit code
//   install_probe while-open LNK EXE [ARGUMENTS]
//       starts the shortcut's target, waits for its TForm1 window and, while it is open, runs
//       EXE with the ARGUMENTS (unquoted) and the probe's standard handles; prints
//       "installer-exit=" and EXE's exit code; then closes the window as `run` does
//   install_probe language
//       prints "ui-language=" and Windows' display language (GetUserDefaultUILanguage, hex),
//       the one an installer chooses its language by
//   install_probe pages SHOTS NAME EXE [ARGUMENTS]
//       starts an installer or uninstaller (the ARGUMENTS unquoted) and goes through its wizard as a user who accepts
//       every page would (the default button, control id 1, until the program ends); prints each
//       page it shows ("page=N", then "caption=" and one "text=" line for each visible control's
//       text, a line break as "\n") and keeps a screenshot of it as SHOTS\NAME-N.bmp
//
// Output is UTF-8. Exit status 2 means the probe itself failed (usage, a missing window).
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <windows.h>

#include <cwchar>
#include <exception>
#include <string>

#include "window_driver.hpp"

namespace {

constexpr int probeFailed = 2;
// Hang guards: how long to wait for a window or an answer before giving up.
constexpr DWORD windowWaitMs = 30000;
constexpr UINT answerWaitMs = 60000;
constexpr DWORD programWaitMs = 120000;

void write(const std::wstring& text)
{
    const int wideLength = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

int fail(const std::wstring& message)
{
    write(L"install_probe: " + message + L"\n");
    return probeFailed;
}

struct Shortcut {
    std::wstring target, arguments, workingFolder, icon, description;
    int iconIndex = 0;
    int showCommand = 0;
};

bool readShortcut(const wchar_t* path, Shortcut& shortcut)
{
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* file = nullptr;
    bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (ok) {
        ok = SUCCEEDED(file->Load(path, STGM_READ));
        file->Release();
    }
    if (ok) {
        wchar_t text[INFOTIPSIZE] = {};
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        shortcut.target = text;
        text[0] = 0;
        link->GetArguments(text, INFOTIPSIZE);
        shortcut.arguments = text;
        text[0] = 0;
        link->GetWorkingDirectory(text, MAX_PATH);
        shortcut.workingFolder = text;
        text[0] = 0;
        link->GetIconLocation(text, MAX_PATH, &shortcut.iconIndex);
        shortcut.icon = text;
        text[0] = 0;
        link->GetDescription(text, INFOTIPSIZE);
        shortcut.description = text;
        link->GetShowCmd(&shortcut.showCommand);
    }
    link->Release();
    return ok;
}

int printShortcut(const wchar_t* path)
{
    Shortcut s;
    if (!readShortcut(path, s))
        return fail(L"cannot read the shortcut " + std::wstring(path));
    write(L"target=" + s.target + L"\narguments=" + s.arguments + L"\nworking-folder=" + s.workingFolder + L"\nicon=" +
          s.icon + L"," + std::to_wstring(s.iconIndex) + L"\nshow=" + std::to_wstring(s.showCommand) +
          L"\ndescription=" + s.description + L"\n");
    return 0;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK matchForm(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (processId == search->processId && std::wcscmp(className, L"TForm1") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND waitForForm(const PROCESS_INFORMATION& process)
{
    WaitForInputIdle(process.hProcess, windowWaitMs);
    const ULONGLONG giveUp = GetTickCount64() + windowWaitMs;
    while (GetTickCount64() < giveUp) {
        WindowSearch search{process.dwProcessId, nullptr};
        EnumWindows(matchForm, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0)
            return nullptr;
    }
    return nullptr;
}

bool send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR* result = nullptr)
{
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, answerWaitMs,
                               result ? result : &ignored) != 0;
}

int controlId(const wchar_t* text)
{
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

// Starts the shortcut's target in its working folder as the shell would.
bool startShortcut(const Shortcut& s, PROCESS_INFORMATION& process)
{
    std::wstring commandLine = L"\"" + s.target + L"\"";
    if (!s.arguments.empty())
        commandLine += L" " + s.arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(s.target.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        s.workingFolder.empty() ? nullptr : s.workingFolder.c_str(), &startup, &process))
        return false;
    CloseHandle(process.hThread);
    return true;
}

// Closes the program's window (if it has one) and waits for it; prints "exit=" and its exit
// code. The status is the program's exit code, or the probe's failure.
int closeProgram(const PROCESS_INFORMATION& process, HWND form, int status)
{
    if (form)
        PostMessageW(form, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, windowWaitMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        status = fail(L"the program did not end after WM_CLOSE");
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    write(L"exit=" + std::to_wstring(exitCode) + L"\n");
    return status != 0 ? status : static_cast<int>(exitCode);
}

// Opens the program of the shortcut at PATH, waits for its window, runs WHILE_OPEN on the window
// (its status: 0 for success) and closes the program again.
template <typename WhileOpen>
int withProgramOpen(const wchar_t* path, WhileOpen whileOpen)
{
    Shortcut s;
    if (!readShortcut(path, s))
        return fail(L"cannot read the shortcut " + std::wstring(path));
    PROCESS_INFORMATION process{};
    if (!startShortcut(s, process))
        return fail(L"cannot start " + s.target);
    HWND form = waitForForm(process);
    const int status = form ? whileOpen(form) : fail(L"no TForm1 window of " + s.target);
    return closeProgram(process, form, status);
}

int runShortcut(int argc, wchar_t** argv)
{
    return withProgramOpen(argv[2], [&](HWND form) {
        if (argc != 7)
            return 0;
        HWND edit = GetDlgItem(form, controlId(argv[3]));
        HWND button = GetDlgItem(form, controlId(argv[4]));
        HWND label = GetDlgItem(form, controlId(argv[5]));
        DWORD_PTR length = 0;
        if (!edit || !button || !label)
            return fail(L"a control id is not in the window");
        if (!send(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[6])) || !send(button, BM_CLICK, 0, 0) ||
            !send(label, WM_GETTEXTLENGTH, 0, 0, &length))
            return fail(L"the window does not answer");
        std::wstring text(length + 1, L'\0');
        send(label, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()));
        text.resize(length);
        write(L"label=" + text + L"\n");
        return 0;
    });
}

// With the shortcut's program open, runs EXE (an installer) with the probe's standard handles,
// so that what it writes on them reaches the caller; prints "installer-exit=" and its exit code.
int runWhileOpen(int argc, wchar_t** argv)
{
    return withProgramOpen(argv[2], [&](HWND) {
        std::wstring commandLine = L"\"" + std::wstring(argv[3]) + L"\"";
        for (int i = 4; i < argc; ++i)
            commandLine += L" " + std::wstring(argv[i]);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION other{};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &other))
            return fail(L"cannot start " + std::wstring(argv[3]));
        CloseHandle(other.hThread);
        int status = 0;
        if (WaitForSingleObject(other.hProcess, programWaitMs) != WAIT_OBJECT_0) {
            TerminateProcess(other.hProcess, 1);
            status = fail(std::wstring(argv[3]) + L" did not end");
        }
        DWORD exitCode = 0;
        GetExitCodeProcess(other.hProcess, &exitCode);
        CloseHandle(other.hProcess);
        write(L"installer-exit=" + std::to_wstring(exitCode) + L"\n");
        return status;
    });
}

int printLanguage()
{
    wchar_t hex[8] = {};
    std::swprintf(hex, 8, L"%04x", static_cast<unsigned>(GetUserDefaultUILanguage()));
    write(L"ui-language=" + std::wstring(hex) + L"\n");
    return 0;
}

// The wizard's frame: the process's visible top-level dialog.
HWND wizardOf(DWORD processId)
{
    struct Search {
        DWORD processId;
        HWND found;
    } search{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId && IsWindowVisible(window) && driver::classOf(window) == L"#32770") {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The page in the frame: its visible child dialog (each page is one, made when it is shown).
HWND pageOf(HWND wizard)
{
    for (HWND child = GetWindow(wizard, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && driver::classOf(child) == L"#32770")
            return child;
    return nullptr;
}

// What the wizard shows: its caption and the texts of its visible controls, the page's
// among them, in z-order; not the licence itself (a rich edit control), which stays English.
// Empty when a control went away while it was read (the wizard was changing pages).
std::wstring wizardTexts(HWND wizard)
{
    struct Collect {
        std::wstring texts;
        bool vanished = false;
    } collect;
    EnumChildWindows(
        wizard,
        [](HWND control, LPARAM data) CALLBACK -> BOOL {
            auto& c = *reinterpret_cast<Collect*>(data);
            if (!IsWindowVisible(control) || driver::classOf(control).starts_with(L"RichEdit") ||
                driver::classOf(control) == L"#32770")
                return TRUE;
            std::wstring text;
            try {
                text = driver::textOf(control);
            } catch (const std::exception&) {  // never through the enumeration's frames
                c.vanished = true;
                return FALSE;
            }
            for (std::size_t at = 0; (at = text.find(L"\r\n", at)) != std::wstring::npos;)
                text.replace(at, 2, L"\\n");
            if (!text.empty())
                c.texts += L"text=" + text + L"\n";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&collect));
    if (collect.vanished)
        return {};
    return L"caption=" + driver::textOf(wizard) + L"\n" + collect.texts;
}

// Waits until the wizard's texts stay the same for a moment (a page fills its controls after it
// is shown) and returns them; empty when the wizard went away or never settled.
std::wstring settledTexts(HWND wizard)
{
    std::wstring last;
    int unchanged = 0;
    for (int round = 0; round < 200 && unchanged < 6; ++round) {
        if (!IsWindow(wizard))
            return {};
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(wizard, WM_NULL, 0, 0, SMTO_NORMAL, answerWaitMs, &ignored);
        std::wstring now = wizardTexts(wizard);
        unchanged = !now.empty() && now == last ? unchanged + 1 : 0;
        last = std::move(now);
        Sleep(50);
    }
    return unchanged < 6 ? std::wstring() : last;
}

int walkPages(int argc, wchar_t** argv)
{
    const std::wstring shots = argv[2];
    const std::wstring name = argv[3];
    const std::wstring exe = argv[4];
    std::wstring commandLine = L"\"" + exe + L"\"";
    // As they are: an uninstaller's "_?=FOLDER" must not be quoted, spaces and all.
    for (int i = 5; i < argc; ++i)
        commandLine += std::wstring(L" ") + argv[i];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return fail(L"cannot start " + exe);
    CloseHandle(process.hThread);

    int status = 0;
    HWND shownPage = nullptr;
    std::wstring shownTexts;
    int pages = 0;
    const ULONGLONG giveUp = GetTickCount64() + 4 * windowWaitMs;
    try {
        while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
            if (GetTickCount64() > giveUp) {
                status = fail(L"the wizard did not end; last page:\n" + shownTexts);
                break;
            }
            HWND wizard = wizardOf(process.dwProcessId);
            HWND page = wizard ? pageOf(wizard) : nullptr;
            if (!page)
                continue;
            const std::wstring texts = settledTexts(wizard);
            if (texts.empty())
                continue;
            // A new page, or the same page changed (the files page when its work is done).
            if (page != shownPage || texts != shownTexts) {
                ++pages;
                write(L"page=" + std::to_wstring(pages) + L"\n" + texts);
                const std::wstring shot = shots + L"\\" + name + L"-" + std::to_wstring(pages) + L".bmp";
                if (!driver::screenshot(wizard, shot))
                    write(L"install_probe: no screenshot " + shot + L"\n");
                shownPage = page;
                shownTexts = texts;
            }
            HWND next = GetDlgItem(wizard, IDOK);
            if (next && IsWindowVisible(next) && IsWindowEnabled(next)) {
                PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(next));
                // On to the next page, or the program ends.
                const ULONGLONG moved = GetTickCount64() + windowWaitMs;
                while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT && GetTickCount64() < moved &&
                       IsWindow(page) && pageOf(wizard) == page && IsWindowEnabled(next))
                    ;
            }
        }
    } catch (const std::exception& error) {
        status = fail(driver::widen(error.what()));
    }
    if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    write(L"exit=" + std::to_wstring(exitCode) + L"\n");
    return status != 0 ? status : static_cast<int>(exitCode);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return fail(L"COM did not start");
    int status = probeFailed;
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"shortcut" && argc == 3)
        status = printShortcut(argv[2]);
    else if (command == L"run" && (argc == 3 || argc == 7))
        status = runShortcut(argc, argv);
    else if (command == L"language" && argc == 2)
        status = printLanguage();
    else if (command == L"pages" && argc >= 5)
        status = walkPages(argc, argv);
    else if (command == L"while-open" && argc >= 4)
        status = runWhileOpen(argc, argv);
    else
        write(L"usage: install_probe shortcut LNK | run LNK [EDIT BUTTON LABEL TEXT] | language |\n"
              L"       pages SHOTS NAME EXE [ARGUMENTS] | while-open LNK EXE [ARGUMENTS]\n");
    CoUninitialize();
    return status;
}
