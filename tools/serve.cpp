// serve: the loopback HTTPS test server of the tests, for playing online on
// one machine. It serves the whole game API on 127.0.0.1 with a certificate
// made at start, keeps its accounts, profiles and activity in the folder it
// is given (so it can be stopped and started again), and prints the two
// environment variables that point the game at it.
//
// Usage: serve <folder> [--port N] [--players N]
//   --players N  humans that must queue before a match forms (default 1;
//                bots fill the other seats)

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/loopback_server.h"
#include "support/test_certificates.h"

namespace {

volatile std::sig_atomic_t stop_requested = 0;

void on_signal(int) { stop_requested = 1; }

int usage() {
    std::fprintf(stderr, "usage: serve <folder> [--port N] [--players N]\n");
    return 2;
}

nlohmann::ordered_json read_state(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::ordered_json::object();
    std::stringstream text;
    text << in.rdbuf();
    auto state = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (state.is_discarded()) {
        std::fprintf(stderr, "serve: %s does not parse; starting with no accounts\n", file.c_str());
        return nlohmann::ordered_json::object();
    }
    return state;
}

// Written beside and renamed over, so a stop mid-write never loses the accounts.
void write_state(const std::filesystem::path& file, const nlohmann::ordered_json& state) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << state.dump(2);
        if (!out) return;
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::filesystem::path folder = argv[1];
    int port = 0, players = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--port")
            port = std::atoi(argv[i + 1]);
        else if (option == "--players")
            players = std::atoi(argv[i + 1]);
        else
            return usage();
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path state_file = folder / "accounts.json";
    const std::filesystem::path ca_file = std::filesystem::absolute(folder / "ca.pem");

    testing_support::TestCertificates certificates;
    if (!certificates.write_ca_file(ca_file.string())) {
        std::fprintf(stderr, "serve: cannot write %s\n", ca_file.c_str());
        return 1;
    }
    testing_support::LoopbackServer server(certificates, testing_support::TestCertificates::Kind::GOOD, port);
    if (!server.running()) {
        std::fprintf(stderr, "serve: cannot listen%s\n", port > 0 ? " on that port" : "");
        return 1;
    }
    server.with_api([&](testing_support::TestGameApi& api) {
        api.restore(read_state(state_file));
        api.players_per_match = std::max(1, players);
        return 0;
    });
    server.after_request = [&](const testing_support::TestGameApi& api) { write_state(state_file, api.saved()); };

    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    std::printf("Serving the game API on %s (accounts in %s). In the shell that starts the game:\n\n",
                server.base_url().c_str(), state_file.c_str());
    std::printf("    export %s=%s\n    export %s=%s\n\n", "VARENDALI_SERVER_URL", server.base_url().c_str(),
                "VARENDALI_CA_FILE", ca_file.c_str());
    std::printf("Stop with Ctrl-C.\n");
    std::fflush(stdout);
    while (!stop_requested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.with_api([&](testing_support::TestGameApi& api) {
        write_state(state_file, api.saved());
        return 0;
    });
    std::printf("serve: stopped; the accounts stay in %s\n", state_file.c_str());
    return 0;
}
