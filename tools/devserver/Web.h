#pragma once

#include <map>
#include <string>

namespace devserver {

/// The folder of the web side under which updates and the notice lie.
inline constexpr char kUpdatePath[] = "/update_android/";

struct WebRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;  ///< of the form and the query, decoded

    /// Empty when absent.
    std::string field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct WebReply {
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    int status = 200;
};

}  // namespace devserver
