// A stand-in for the game's web service, for development: HTTPS on the loopback address only.

#include <fmt/core.h>
#include <fmt/format.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

#include "service/Certificate.h"
#include "service/Service.h"

namespace fs = std::filesystem;
using namespace service;

namespace {

// 8 MiB, or 8,388,608 bytes. The server's payload limit and the reading of a posted body both use
// it.
constexpr std::size_t kLargestRequest = 8 << 20;
// The library matches routes as regular expressions, hence the escaped dot.
constexpr const char* kEndpoint = R"(/DataRequest\.aspx)";

struct Arguments {
    std::string folder = "build/service";
    int port = 8443;
    std::vector<std::string> members;
    ServiceOptions options;
};

// Takes a function rather than a finished text so that parsing the form also happens inside the
// try. A BadRequest becomes status 400 and any other exception 500, with the message as the body.
void Answer(httplib::Response& response, const std::function<std::string()>& reply) {
    try {
        response.set_content(reply(), "text/plain; charset=utf-8");
    } catch (const std::exception& error) {
        response.status = dynamic_cast<const BadRequest*>(&error) ? 400 : 500;
        response.set_content(error.what(), "text/plain");
        fmt::print(stderr, "service: status {}: {}\n", response.status, error.what());
    }
}

void Route(httplib::Server& server, Service& service) {
    server.set_payload_max_length(kLargestRequest);
    server.Get(kEndpoint, [&](const httplib::Request& request, httplib::Response& response) {
        // The raw query is used because Form does its own unescaping. Without a "?" find gives
        // npos, adding 1 wraps to 0, and the whole target goes to Form, which refuses it for
        // having no "=".
        const std::string query = request.target.substr(request.target.find('?') + 1);
        Answer(response, [&] { return service.Get(Form(query)); });
    });
    // Read by hand, since the library refuses a form of more than 8 KB.
    server.Post(kEndpoint,
                [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                    Answer(response, [&] {
                        if (request.is_multipart_form_data()) throw BadRequest("the form must be URL-encoded");
                        std::string body;
                        const auto append = [&](const char* bytes, std::size_t count) {
                            // Returning false stops the reading and makes read fail, so a body of
                            // exactly the limit passes and one byte more is refused.
                            return body.append(bytes, count).size() <= kLargestRequest;
                        };
                        if (!read(append)) throw BadRequest("the form is cut short or too long");
                        return service.Post(Form(body));
                    });
                });
    server.Get(R"(/(Registration|AddInSupport)\.aspx)", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("This is the development service. Its members are given with --member.\n", "text/plain");
    });
}

void WriteSettings(const fs::path& file, int port, const fs::path& certificate) {
    // Renamed into place, since whoever sees the file takes the service to be ready.
    const fs::path draft = file.native() + ".new";
    // The "?" format quotes and escapes the path, so spaces and quotation marks in it survive. The
    // stream is a temporary that closes at the end of the condition, before the rename.
    if (!(std::ofstream(draft) << fmt::format("serviceHost: localhost:{}\ntrustedRoot: {:?}\n", port,
                                              certificate.native())))
        throw std::runtime_error(draft.native() + " cannot be written");
    fs::rename(draft, file);
}

// Runs until the server stops. The order matters: the database and certificate exist before the
// server, the port is bound before it is written down, and the settings file comes after all that
// it refers to.
void Serve(Arguments arguments) {
    for (const std::string& member : arguments.members) {
        const std::size_t colon = member.find(':');
        // A missing colon gives npos, which the second test catches, as it does an empty password.
        // Only the first colon separates: "a:b:c" is the member "a" with the password "b:c".
        if (colon == 0 || colon >= member.size() - 1) throw std::runtime_error("a member is NAME:PASSWORD");
        arguments.options.passwords[member.substr(0, colon)] = member.substr(colon + 1);
    }
    // Made absolute because the game reads these paths and may run in another working directory.
    const fs::path folder = fs::absolute(arguments.folder);
    fs::create_directories(folder);
    // Declared before the server, and so destroyed after it, because the routes keep a reference
    // to the service.
    Service service(folder / "service.db", arguments.options);

    const Certificate certificate("localhost");
    httplib::SSLServer server(certificate.Get(), certificate.Key());
    Route(server, service);
    // The library's default would let a second service share the port.
    server.set_socket_options([](int socket) {
        // Lets a restarted service bind again while connections of the last run are still winding
        // down.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Both ways of binding leave a port of 0 or less on failure, so one test below covers them.
    // With port 0 the system picks one, and the settings carry the actual number.
    int port = arguments.port;
    if (port == 0)
        port = server.bind_to_any_port("127.0.0.1");
    else if (!server.bind_to_port("127.0.0.1", port))
        port = 0;
    if (port <= 0) throw std::runtime_error("the port is not free; --port chooses another");

    // Written before the settings, which name this file and signal that the service is ready.
    certificate.Write(folder / "certificate.pem");
    WriteSettings(folder / "settings.yaml", port, folder / "certificate.pem");
    fmt::print("Listening at localhost:{}. Start the game with --settings {}\n", port,
               (folder / "settings.yaml").native());
    // Output to a pipe is buffered, and the next call blocks, so without this a parent process
    // would not see the line.
    std::fflush(stdout);
    server.listen_after_bind();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App program("A stand-in for the game's web service, on this machine only");
    program.add_option("--member", arguments.members, "A member who can sign in")->type_name("NAME:PASSWORD");
    program.add_option("--message", arguments.options.messages, "A message from the developers");
    program.add_option("--newest-version", arguments.options.newestVersion, "Such as 2.0.13");
    program.add_flag("--return-copies", arguments.options.returnCopies,
                     "Give each device its cloud copy once, even over saves of its own");
    program.add_option("--dir", arguments.folder, "For the database, the certificate and the game's settings")
        ->capture_default_str();
    program.add_option("--port", arguments.port, "0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(program, argc, argv);

    // A game that quits in the middle of a request must not end the service.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        // Failures while starting up, such as a taken port or a malformed member, arrive here and
        // end the program with status 1; those of single requests are handled in Answer.
        Serve(std::move(arguments));
    } catch (const std::exception& error) {
        fmt::print(stderr, "service: {}\n", error.what());
        return 1;
    }
}
