// Times the game's start and scene changes and weighs its memory, as whole
// processes against a bare SDL + GL ES window (bench/bare_window.cpp), in
// interleaved runs so that a busy machine slows both alike. Prints each
// figure's median ratio to the bare window and its goal:
//   first presented frame       at most 2x the bare window's whole start
//                               (off-screen and under Xvfb, when it is here)
//   each scene change           at most 1x the bare window's whole start
//   peak memory after 20 s of a board match   at most 2x the bare window's
// Any --benchmark_* argument of ./dev bench is ignored.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int RUNS = 7;
constexpr int MEMORY_SECONDS = 20;

struct Outcome {
    double seconds = 0;
    double peak_mib = 0;
    int status = -1;
    std::string out;
};

// The environment of the children: ours, with these names set (an empty
// value removes the name).
std::vector<std::string> environment(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!changes.contains(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) env.push_back(name + "=" + value);
    return env;
}

std::vector<char*> c_strings(std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
}

// Runs a program to its end, timing it from spawn to exit and reading its
// standard output and peak resident memory.
Outcome run(std::vector<std::string> args, std::vector<std::string> env) {
    Outcome result;
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = c_strings(args), envp = c_strings(env);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    if (spawned != 0) {
        close(pipe_fds[0]);
        return result;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, n);
    close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Programs {
    std::string game, bare;
};

void print_ratio(const char* what, double measured, double floor, double goal, const char* unit) {
    const double ratio = floor > 0 ? measured / floor : 0;
    std::printf("%-44s %8.1f %s against %8.1f %s: %5.2fx (goal at most %.0fx)%s\n", what, measured, unit, floor, unit,
                ratio, goal, ratio <= goal ? "" : "  MISSED");
}

// The scene changes the game can walk through: the title, the lobby and a
// board when they are all registered, else a board reloaded.
std::vector<std::string> scene_walks() { return {"title,lobby,board", "board,board"}; }

std::map<std::string, std::vector<double>> scene_times(const std::string& out) {
    std::map<std::string, std::vector<double>> times;
    std::size_t at = 0;
    int index = 0;
    while ((at = out.find("scene ", at)) != std::string::npos) {
        char name[64] = {};
        double ms = 0;
        if (std::sscanf(out.c_str() + at, "scene %63s presented in %lf ms", name, &ms) == 2 && index++ > 0)
            times[std::to_string(index - 1) + " " + name].push_back(ms);
        at += 6;
    }
    return times;
}

void measure_start(const Programs& programs, const std::vector<std::string>& env, const char* display) {
    std::vector<double> bare, game;
    std::map<std::string, std::vector<double>> changes;
    std::string walk;
    for (const std::string& candidate : scene_walks()) {
        if (run({programs.game, "--scenes", candidate, "--frames", "12"}, env).status == 0) {
            walk = candidate;
            break;
        }
    }
    for (int i = 0; i < RUNS; ++i) {
        bare.push_back(run({programs.bare}, env).seconds * 1000);
        game.push_back(run({programs.game, "--frames", "1"}, env).seconds * 1000);
        if (walk.empty()) continue;
        Outcome walked = run({programs.game, "--scenes", walk, "--frames", "12"}, env);
        for (auto& [name, times] : scene_times(walked.out))
            changes[name].insert(changes[name].end(), times.begin(), times.end());
    }
    const double floor = median(bare);
    print_ratio((std::string("first presented frame, ") + display).c_str(), median(game), floor, 2, "ms");
    for (const auto& [name, times] : changes) {
        const std::string what = std::string("scene change to ") + name.substr(name.find(' ') + 1) + ", " + display;
        print_ratio(what.c_str(), median(times), floor, 1, "ms");
    }
    if (walk.empty()) std::printf("  (the game walked no scenes: scene changes not measured)\n");
}

void measure_memory(const Programs& programs, const std::vector<std::string>& env) {
    const std::string frames = std::to_string(MEMORY_SECONDS * 60);
    const Outcome bare = run({programs.bare, "--hold", std::to_string(MEMORY_SECONDS)}, env);
    const Outcome game = run({programs.game, "--scenes", "board", "--frames", frames}, env);
    if (game.status != 0) std::printf("  (the board run ended with status %d)\n", game.status);
    print_ratio("peak memory after 20 s of a board match", game.peak_mib, bare.peak_mib, 2, "MiB");
}

// An Xvfb server for the runs under a real X display; its display name, or
// nothing when Xvfb is not installed.
std::optional<std::string> start_xvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    std::vector<std::string> args = {
        "/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1408x768x24", "-nolisten", "tcp"};
    if (!std::filesystem::exists(args[0])) return std::nullopt;
    std::vector<std::string> env = environment({});
    std::vector<char*> argv = c_strings(args), envp = c_strings(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    pollfd wait_for{fds[0], POLLIN, 0};
    char c = 0;
    while (spawned == 0 && poll(&wait_for, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return std::nullopt;
    return ":" + number;
}

}  // namespace

int main() {
    const Programs programs{VARENDALI_GAME_PATH, VARENDALI_BARE_WINDOW_PATH};
    const std::string data = std::filesystem::temp_directory_path() / ("varendali-start-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    const std::map<std::string, std::string> quiet = {{"VARENDALI_DATA_DIR", data}, {"ALSOFT_DRIVERS", "null"}};

    std::map<std::string, std::string> offscreen = quiet;
    offscreen["SDL_VIDEODRIVER"] = "offscreen";
    offscreen["DISPLAY"] = "";
    const std::vector<std::string> offscreen_env = environment(offscreen);
    measure_start(programs, offscreen_env, "off-screen");

    pid_t xvfb = 0;
    if (auto display = start_xvfb(xvfb)) {
        std::map<std::string, std::string> x = quiet;
        x["SDL_VIDEODRIVER"] = "x11";
        x["DISPLAY"] = *display;
        measure_start(programs, environment(x), "Xvfb");
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    } else {
        std::printf("  (no Xvfb here: the start under X is not measured)\n");
    }

    measure_memory(programs, offscreen_env);
    std::filesystem::remove_all(data);
    return 0;
}
