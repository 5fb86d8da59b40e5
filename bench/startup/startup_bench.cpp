// Measures, with the real windows on Qt's offscreen platform:
//  - process start to the start window shown (a child process is timed from spawn);
//  - "进入帮助程序" to the main window shown with every page created;
//  - a page switch on the program-generation tab;
//  - a generation of the first-series IO page;
//  - a complete-program generation: the program alone (every first-series
//    chip and both languages) and the click to the program shown.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "application.h"
#include "first_series_programs.h"
#include "main_window.h"
#include "start_window.h"
#include "test_seams.h"

// posix_spawn is given this process's environment, so the child sees the same environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For an even count this takes the upper middle value: with four values it takes index 2.
    return v[v.size() / 2];
}

// Child: show the start window and report at once.
int RunChild() {
    EnsureWindowSystem();
    seams::Reset();
    Cvelmora220315Dlg start;
    // The hook runs once the start window's modal loop has begun. It prints and flushes at once so
    // the parent's blocking read returns, then ends the dialog so the child exits.
    seams::OnNextModal([](Dialog& d) {
        std::puts("shown");
        std::fflush(stdout);
        d.EndDialog(IDCANCEL);
    });
    start.DoModal();
    return 0;
}

// Returns the milliseconds from just before the spawn until the child's first output arrives, or
// -1 when the pipe or spawn fails or the child reports something other than "shown".
double TimeStartWindow(const char* self) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the child closes its copy of the read
    // end.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(self), const_cast<char*>("--child"), nullptr};
    const Clock::time_point begin = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, argv, environ) != 0) return -1;
    // The parent must close its own write end. Otherwise the read below could never see
    // end-of-file if the child exited without writing.
    close(pipeFds[1]);
    char buffer[16] = {};
    // At most 15 bytes are read, so the zeroed buffer always keeps a terminator for the
    // comparison.
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    const double elapsed = Ms(Clock::now() - begin);
    close(pipeFds[0]);
    int status = 0;
    // The child is reaped here, after the timing has already been taken.
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return got > 0 && std::strncmp(buffer, "shown", 5) == 0 ? elapsed : -1;
}

}  // namespace

int main(int argc, char** argv) {
    // The same executable is spawned with "--child" to time a cold start of the start window.
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild();

    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) starts.push_back(TimeStartWindow(argv[0]));

    EnsureWindowSystem();
    seams::Reset();
    std::vector<double> mainWindows, switches, generations, programClicks;
    // Each of the five rounds goes through a fresh start window and the main window that it opens.
    for (int round = 0; round < 5; ++round) {
        Clock::time_point clicked;
        // First hook, for the start window: it stamps the click time and clicks 1133, which opens
        // the main window.
        seams::OnNextModal([&](Dialog& start) {
            clicked = Clock::now();
            seams::Click(start.GetDlgItem(1133));
        });
        seams::OnNextModal([&](Dialog& d) {
            // This span covers the main window's OnInitDialog, which creates all three pages.
            mainWindows.push_back(Ms(Clock::now() - clicked));
            auto& main = dynamic_cast<DIALOG8&>(d);
            // Tab 1 is "程序生成", the generation page.
            seams::SelectTab(main.m_tab, 1);
            DIALOG9& tab = main.m_generationTab;
            for (int i = 0; i < 20; ++i) {
                const Clock::time_point begin = Clock::now();
                // The clicks alternate, 1001 on even i and 1000 on odd i, so every click changes
                // the page.
                seams::Click(tab.GetDlgItem(i % 2 ? 1000 : 1001));
                switches.push_back(Ms(Clock::now() - begin));
            }
            // The timed generation clicks below start from button 1000.
            seams::Click(tab.GetDlgItem(1000));
            for (int i = 0; i < 20; ++i) {
                const Clock::time_point begin = Clock::now();
                seams::Click(tab.GetDlgItem(1006));
                generations.push_back(Ms(Clock::now() - begin));
            }
            // The largest programs: QL5P2157 in assembler, QL5P2350 in C.
            for (const auto [language, chip] : {std::pair{0, 3}, std::pair{1, 2}}) {
                seams::ChooseComboItem(tab.m_languageCombo, language);
                seams::ChooseComboItem(tab.m_chipCombo, chip);
                // Button 1004 is clicked after both combos are set and before the timed clicks of
                // 1006.
                seams::Click(tab.GetDlgItem(1004));
                for (int i = 0; i < 10; ++i) {
                    const Clock::time_point begin = Clock::now();
                    seams::Click(tab.GetDlgItem(1006));
                    programClicks.push_back(Ms(Clock::now() - begin));
                }
            }
            // Ending the main window returns control to the start window's handler, and with it
            // the start window's DoModal.
            main.EndDialog(IDCANCEL);
        });
        Cvelmora220315Dlg start;
        start.DoModal();
    }
    // The program alone, as the complete-program page builds it.
    std::vector<double> programs;
    // The text lengths are summed so that every built program is used. The sum is printed at the
    // end.
    std::size_t characters = 0;
    // 50 rounds × 5 chips × 2 languages give 500 timings.
    for (int round = 0; round < 50; ++round)
        for (int chip = 0; chip < 5; ++chip) {
            FirstSeriesProgramInput input;
            // Only the chip is set; every other input field keeps its default.
            input.chip = chip;
            Clock::time_point begin = Clock::now();
            characters += FirstSeriesCProgram(input).fileText.size();
            programs.push_back(Ms(Clock::now() - begin));
            begin = Clock::now();
            characters += FirstSeriesAsmProgram(input).fileText.size();
            programs.push_back(Ms(Clock::now() - begin));
        }
    const double slowestProgram = *std::max_element(programs.begin(), programs.end());

    std::printf("process start to start window shown: %.1f ms (median of %zu)\n", Median(starts), starts.size());
    std::printf("\"进入帮助程序\" to main window with all pages: %.1f ms (median of %zu)\n", Median(mainWindows),
                mainWindows.size());
    std::printf("page switch (click to page shown): %.2f ms (median of %zu)\n", Median(switches), switches.size());
    std::printf("IO generation (click to text shown): %.2f ms (median of %zu)\n", Median(generations),
                generations.size());
    std::printf("complete program built (any first-series chip, C or assembler): %.3f ms (median of %zu, slowest "
                "%.3f ms; %zu characters)\n",
                Median(programs), programs.size(), slowestProgram, characters);
    std::printf("complete program generation (click to text shown): %.2f ms (median of %zu)\n", Median(programClicks),
                programClicks.size());
    return 0;
}
