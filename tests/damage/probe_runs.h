#pragma once
// Installations of their own and runs of the probe (probe.cpp) in them, for the tables that start
// the programs: a copy of the program folder (build/suite) in which the probe is linked under
// every program's name, the large read-only files linked to the originals; a run in a home folder
// of its own at a fixed present moment, offscreen (under root, if asked, without root's right to
// read any file), and what its report says; and the comparisons of two runs that both tables make.
//
// The including file defines SUITE_DIR, PROBE and SCREEN_CONFIG.
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <optional>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace probe_runs {

namespace fs = std::filesystem;
using TBytes = std::string;

inline const std::vector<const char*> AllPrograms{"TEV64horoKZ", "TEV64horo",   "TEV64timeasp", "TEV64aisyou", "TEV64sichu",
                                                  "TEV64sangen", "TEV64syuku", "TEV64sibi",    "TEV64vmqx"};

inline TBytes ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const fs::path& p, const TBytes& b)
{
    fs::remove(p);  // a link to the original is replaced, never written through
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << b;
}

inline bool IsProgram(const std::string& name)
{
    return std::find_if(AllPrograms.begin(), AllPrograms.end(), [&](const char* p) { return name == p; }) !=
           AllPrograms.end();
}

/// What of the program folder's out/ an installation takes: the folder alone (a PDF or other
/// output a person's run left there is no part of the installation), or its files too.
enum TOutputFiles { WithoutOutputFiles, WithOutputFiles };

/// A copy of the program folder with the probe under every program's name. The ephemeris file
/// and the map pages are linked (read only, large); a damaged file replaces its link.
inline void MakeInstallation(const fs::path& dest, TOutputFiles outputs = WithoutOutputFiles)
{
    const fs::path suite = SUITE_DIR;
    fs::remove_all(dest);
    fs::create_directories(dest);
    for (const auto& e : fs::recursive_directory_iterator(suite)) {
        const fs::path rel = fs::relative(e.path(), suite);
        const std::string relText = rel.generic_string();
        if (relText == "sysTEV64/g") {
            fs::create_directory_symlink(e.path(), dest / rel);
            continue;
        }
        if (relText.rfind("sysTEV64/g/", 0) == 0) continue;
        if (e.is_directory()) {
            fs::create_directories(dest / rel);
            continue;
        }
        if (rel.parent_path().empty() && (IsProgram(relText) || relText == "libTEV64vmqxcomm.so")) continue;
        if (outputs == WithoutOutputFiles && relText.rfind("out/", 0) == 0) continue;
        if (relText == "eph/TEV64eph.dat") {
            fs::create_symlink(e.path(), dest / rel);
            continue;
        }
        fs::copy_file(e.path(), dest / rel);
    }
    for (const char* p : AllPrograms) {
        std::error_code ec;
        fs::create_hard_link(PROBE, dest / p, ec);
        if (ec) fs::copy_file(PROBE, dest / p);
    }
}

/// Copies an installation made by MakeInstallation (links stay links).
inline void CopyInstallation(const fs::path& from, const fs::path& dest)
{
    fs::remove_all(dest);
    fs::create_directories(dest);
    for (const auto& e : fs::directory_iterator(from)) {
        const std::string name = e.path().filename().string();
        if (IsProgram(name)) {
            std::error_code ec;
            fs::create_hard_link(PROBE, dest / name, ec);
            if (ec) fs::copy_file(PROBE, dest / name);
            continue;
        }
        fs::copy(e.path(), dest / name, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
}

/// What one run of the probe saw. The parts after the "mark" step (probe.cpp) are kept apart.
struct TRun {
    std::string Program;
    fs::path Folder;
    std::vector<std::string> Messages;     // dialog texts, modal forms and exceptions, in order
    std::vector<std::string> WindowTexts;  // the texts the program wrote into its windows, each once
    std::string End;                       // "shown", or how it ended
    fs::path Picture;
    std::vector<fs::path> ModalPictures;  // the modal forms, as they came up
    std::vector<fs::path> FormPictures;   // the other windows open at the end, by their titles
    std::vector<fs::path> MessagePictures;  // the main window behind each message box, before the mark
    bool Reported = false;
    // from the mark on
    bool Marked = false;
    std::vector<std::string> MarkedMessages;
    std::vector<std::string> MarkedTexts;
    std::vector<fs::path> MarkedModalPictures;
};

inline std::string Unescaped(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char c = s[++i];
            out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
        } else {
            out += s[i];
        }
    }
    return out;
}

inline TRun ReadReport(const fs::path& file)
{
    TRun run;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        const std::string word = line.substr(0, tab);
        const std::string value = tab == std::string::npos ? std::string() : Unescaped(line.substr(tab + 1));
        if (word == "mark") {
            run.Marked = true;
        } else if (word == "dialog" || word == "exception" || word == "modal" || word == "modal-refused-close") {
            run.Messages.push_back(word + ": " + value);
            if (run.Marked) run.MarkedMessages.push_back(word + ": " + value);
        } else if (word == "picture") {
            run.Picture = value;
        } else if (word == "modal-picture") {
            run.ModalPictures.push_back(value);
            if (run.Marked) run.MarkedModalPictures.push_back(value);
        } else if (word == "message-picture") {
            if (!run.Marked) run.MessagePictures.push_back(value);
        } else if (word == "form-picture") {
            run.FormPictures.push_back(value);
        } else if (word == "window-text") {
            run.WindowTexts.push_back(value);
        } else if (word == "marked-text") {
            run.MarkedTexts.push_back(value);
        } else if (word == "end") {
            run.End = value;
            run.Reported = true;
        }
    }
    return run;
}

/// How a run goes: the probe's commands (PROBE_COMMAND), the file the first open or save dialog
/// is answered with (PROBE_ANSWER), the text typed where the program asks (PROBE_INPUT), and
/// whether print dialogs are answered with OK (PROBE_PRINT).
struct TRunSteps {
    std::string Commands;
    std::string Answer;
    std::string Input;
    bool Print = false;
    bool MessagePictures = false;  // the main window pictured behind each message box
};

/// A program run by root reads a file of mode 000 all the same, and no user of the suite runs it
/// so: under root (the tests of a container) the probe may run without the rights to read, write
/// and search past the files' permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH), as any user
/// does. It stays the files' owner, so every folder of the build it needs is still its own
/// wherever the build lies.
/// In a child process about to start the probe.
/// @return false when that failed (errno tells why)
inline bool DropReadRights()
{
    if (::geteuid() != 0) return true;
    constexpr int rights[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};
    // (out of the bounding set too: a program started by root would else get them back)
    for (const int right : rights)
        if (::prctl(PR_CAPBSET_DROP, right, 0, 0, 0) != 0) return false;
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int right : rights) {
        const uint32_t bit = CAP_TO_MASK(right);
        data[CAP_TO_INDEX(right)].effective &= ~bit;
        data[CAP_TO_INDEX(right)].permitted &= ~bit;
        data[CAP_TO_INDEX(right)].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

/// How the jobs of one RunJobs go: one at a time (for runs that share one installation folder),
/// and under root without root's right to read any file (DropReadRights).
struct TRunMode {
    bool OneAtATime = false;
    bool WithoutReadRights = false;
};

/// The memory a probe run may take for its data (RLIMIT_DATA).
inline constexpr rlim_t ProbeMemoryBytes = rlim_t{2} << 30;

/// Starts the probe as `program` in installation `folder`; the report and picture go to `out`.
inline pid_t StartProbe(const fs::path& folder, const std::string& program, const fs::path& out, const TRunSteps& steps,
                        bool withoutReadRights)
{
    // A home of its own, so that nothing of the user's desktop stands in for the installation's
    // files: no font installed in the user's font folder, no settings of the user's, no font
    // cache made with another font file.
    const fs::path home = out / "home";
    fs::create_directories(home / ".local/share");
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".cache");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool own = false;
        for (const char* name : {"QT_QPA_PLATFORM=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=",
                                 "XDG_RUNTIME_DIR=", "TZ=", "PROBE_"})
            own = own || v.rfind(name, 0) == 0;
        if (!own) env.push_back(v);
    }
    env.push_back(std::string("QT_QPA_PLATFORM=offscreen:configfile=") + SCREEN_CONFIG);
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
    env.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
    env.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
    env.push_back("TZ=JST-9");
    env.push_back("PROBE_REPORT=" + (out / "report.txt").string());
    env.push_back("PROBE_PICTURE=" + (out / "window.png").string());
    if (!steps.Commands.empty()) env.push_back("PROBE_COMMAND=" + steps.Commands);
    if (!steps.Answer.empty()) env.push_back("PROBE_ANSWER=" + steps.Answer);
    if (!steps.Input.empty()) env.push_back("PROBE_INPUT=" + steps.Input);
    if (steps.Print) env.push_back("PROBE_PRINT=1");
    if (steps.MessagePictures) env.push_back("PROBE_MESSAGE_PICTURES=1");
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    const std::string exe = (folder / program).string();
    std::vector<char*> argv{const_cast<char*>(exe.c_str()), nullptr};
    const std::string log = (out / "output.txt").string();
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    // (a child of a fork does only what is safe before exec: no allocation, no lock)
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        // A program that reads without end (a file of one endless line) fails for want of memory
        // long before it could take the machine's: none of them needs more than a fraction of it.
        const rlimit memory{ProbeMemoryBytes, ProbeMemoryBytes};
        (void)::setrlimit(RLIMIT_DATA, &memory);
        if (withoutReadRights && !DropReadRights()) {
            static const char text[] = "probe run: the probe could not give up root's right to read any file\n";
            [[maybe_unused]] const ssize_t w = ::write(2, text, sizeof text - 1);
            ::_exit(126);
        }
        ::execve(exe.c_str(), argv.data(), envp.data());
        static const char text[] = "probe run: the probe could not be started\n";
        [[maybe_unused]] const ssize_t w = ::write(2, text, sizeof text - 1);
        ::_exit(127);
    }
    ::close(fd);
    return pid;
}

struct TJob {
    fs::path Folder;
    std::string Program;
    fs::path Out;
    TRunSteps Steps;
    TRun Result;
    /// Makes the installation just before the run and judges it just after, so that only the
    /// installations of the running jobs take room.
    std::function<void()> Prepare;
    std::function<void()> Finish;
};

/// Runs the jobs, a few at a time (each is a program start of a second or two, most of it waiting
/// for the windows to settle), or one at a time where the mode says so.
inline void RunJobs(const std::vector<TJob*>& jobs, TRunMode mode = {})
{
    const size_t parallel = mode.OneAtATime ? 1 : std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    std::map<pid_t, TJob*> running;
    size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < parallel) {
            TJob* job = jobs[next++];
            if (job->Prepare) job->Prepare();
            fs::create_directories(job->Out);
            const pid_t pid = StartProbe(job->Folder, job->Program, job->Out, job->Steps, mode.WithoutReadRights);
            if (pid > 0) running[pid] = job;
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t done = ::waitpid(-1, &status, 0);
        const auto it = running.find(done);
        if (it == running.end()) continue;
        TJob* job = it->second;
        running.erase(it);
        job->Result = ReadReport(job->Out / "report.txt");
        job->Result.Program = job->Program;
        job->Result.Folder = job->Folder;
        if (job->Finish) job->Finish();
    }
}

// ---- comparing runs ------------------------------------------------------------------------------

/// How a text names a file of its run's installation by its full path: as it stands (the folder
/// written "<installation>"), or as the same file named from the program folder.
enum TFullPaths { FullPathsKept, FullPathsFromProgramFolder };

/// A text with the run's installation folder written as "<installation>", so that the texts of
/// two runs (two installations) compare.
inline std::string InFolder(std::string text, const fs::path& folder, TFullPaths fullPaths)
{
    const std::string path = folder.string();
    if (fullPaths == FullPathsFromProgramFolder) {
        const std::string within = path + "/";
        for (size_t at = text.find(within); at != std::string::npos; at = text.find(within, at)) text.erase(at, within.size());
    }
    for (size_t at = text.find(path); at != std::string::npos; at = text.find(path, at)) {
        text.replace(at, path.size(), "<installation>");
        at += 14;
    }
    return text;
}

/// The texts of run B that run A did not show (as often).
inline std::vector<std::string> NewTexts(const std::vector<std::string>& a, const fs::path& aFolder,
                                         const std::vector<std::string>& b, const fs::path& bFolder, TFullPaths fullPaths)
{
    std::multiset<std::string> before;
    for (const auto& m : a) before.insert(InFolder(m, aFolder, fullPaths));
    std::vector<std::string> added;
    for (const auto& m : b) {
        const auto it = before.find(InFolder(m, bFolder, fullPaths));
        if (it != before.end())
            before.erase(it);
        else
            added.push_back(m);
    }
    return added;
}

inline QImage Image(const fs::path& p) { return QImage(QString::fromStdString(p.string())); }

/// true when the picture is of one colour (or none): a blank window.
inline bool SingleColour(const QImage& image)
{
    if (image.isNull()) return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

inline bool SameImages(const std::vector<fs::path>& a, const std::vector<fs::path>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Image(a[i]) != Image(b[i])) return false;
    return true;
}

/// Days since 1858-11-17 (modified Julian day number) of a Gregorian date, years before 1 as
/// astronomers count them (0 is 1 BC): for the ephemeris file's blocks of ten days.
inline int64_t ModifiedJulianDay(int64_t y, int64_t m, int64_t d)
{
    // days from civil (Hinnant), then the shift from 1970-01-01 to 1858-11-17
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 40587;
}

}  // namespace probe_runs
