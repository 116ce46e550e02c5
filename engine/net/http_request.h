#pragma once
// What one HTTPS request asks for: method, address, headers, body and how
// long it may take. A plain value; HttpClient copies what it needs.

#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { GET, POST };

struct HttpRequest {
    HttpMethod method = HttpMethod::GET;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as is; an empty body on a POST sends an empty payload.
    std::string body;
    double timeout_seconds = 12.0;
};

}  // namespace engine
