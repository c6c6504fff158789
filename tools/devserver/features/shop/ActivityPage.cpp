/*
 * Serves one fixed HTML page at /velact/index.php; the handler reads neither the world nor the
 * request, so each visitor gets the same text.
 */
#include "devserver/Registry.h"

namespace devserver {

namespace {

constexpr char kPage[] = R"(<!DOCTYPE html>
<meta charset="utf-8">
<h1>桃園盛會</h1>
<p>首購加贈：商城的每項商品，首次購買都額外贈送鑽石。</p>
<p>名將來投：第7次鑽石招募，必得金色武將。</p>
<p>見面禮：在設定中輸入禮包碼 PEACH2026，即可領取鑽石與金幣。</p>
)";

}  // namespace

void installActivityPage(Registry& on) {
    on.page("GET", "/velact/index.php", [](World&, const WebRequest&) {
        return WebReply{kPage, "text/html; charset=utf-8"};
    });
}

}  // namespace devserver
