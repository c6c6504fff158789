#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

/// MD5 over data that comes in pieces.
class Md5 {
public:
    Md5();

    void update(std::string_view data);
    /// In lower-case hexadecimal. Ends the computation.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string md5(std::string_view data);

std::string encodeBase64(std::string_view data);
/// White space is passed over; anything else that is not Base64 gives nothing.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace engine
