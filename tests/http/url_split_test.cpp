#include "http/url_split.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* why;
    const wchar_t* url;
    const wchar_t* host;
    int port;
    const wchar_t* path;
};

constexpr Row rows[] = {
    {"all parts", L"http://a.example/dir/page?x=1&y=2", L"a.example", 80, L"/dir/page?x=1&y=2"},
    {"no scheme, no slash", L"a.example", L"a.example", 80, L"/"},
    {"no scheme", L"a.example/p", L"a.example", 80, L"/p"},
    {"scheme and host alone", L"https://a.example", L"a.example", 443, L"/"},
    {"secure with a path", L"https://a.example/p?q", L"a.example", 443, L"/p?q"},
    {"port beats the secure scheme", L"https://a.example:8443/p", L"a.example", 8443, L"/p"},
    {"port 443 behind the plain scheme", L"http://a.example:443/p", L"a.example", 443, L"/p"},
    {"port without a scheme", L"a.example:8080/p", L"a.example", 8080, L"/p"},
    {"port beyond 16 bits", L"http://a.example:70000/p", L"a.example", 4464, L"/p"},
    {"port cut to the secure one", L"http://a.example:65979/p", L"a.example", 443, L"/p"},
    {"negative port", L"http://a.example:-1/p", L"a.example", 65535, L"/p"},
    {"port that is no number", L"http://a.example:web/p", L"a.example", 0, L"/p"},
    {"empty port", L"http://a.example:/p", L"a.example", 0, L"/p"},
    {"number with more behind it", L"http://a.example:81x/p", L"a.example", 81, L"/p"},
    {"blank ahead of the number", L"http://a.example: 81/p", L"a.example", 81, L"/p"},
    {"only the first colon counts", L"http://a.example:81:82/p", L"a.example", 81, L"/p"},
    {"colon in the path is no port", L"http://a.example/p:81", L"a.example", 80, L"/p:81"},
    {"inner plain scheme wins", L"https://a.example/p?u=http://b.example/q?r", L"b.example", 80,
     L"/q?r"},
    {"inner plain scheme, no path", L"https://a.example/?u=http://b.example", L"b.example", 80,
     L"/"},
    {"first of two plain schemes", L"http://a.example/?u=http://b.example/", L"a.example", 80,
     L"/?u=http://b.example/"},
    {"plain scheme ahead of an inner secure one", L"http://a.example/?u=https://b.example/",
     L"a.example", 80, L"/?u=https://b.example/"},
    {"inner secure scheme without an outer one", L"a.example/?u=https://b.example/q", L"b.example",
     443, L"/q"},
    {"text ahead of the scheme", L" x http://a.example/p", L"a.example", 80, L"/p"},
    {"scheme in capitals is a host", L"HTTP://a.example/p", L"HTTP", 0, L"//a.example/p"},
    {"secure scheme in capitals too", L"Https://a.example", L"Https", 0, L"//a.example"},
    {"other scheme", L"ftp://a.example/p", L"ftp", 0, L"//a.example/p"},
    {"empty", L"", L"", 80, L"/"},
    {"scheme alone", L"http://", L"", 80, L"/"},
    {"path alone", L"/p", L"", 80, L"/p"},
    {"query without a slash is part of the host", L"http://a.example?q", L"a.example?q", 80, L"/"},
    {"fragment stays", L"http://a.example/p#f", L"a.example", 80, L"/p#f"},
    {"nothing is decoded", L"http://a.example/%20a+b", L"a.example", 80, L"/%20a+b"},
    {"nothing is trimmed", L"http:// a.example /p ", L" a.example ", 80, L"/p "},
    {"nothing is lower-cased", L"http://A.Example/P", L"A.Example", 80, L"/P"},
    {"a user name is not known", L"http://user:1234@a.example/p", L"user", 1234, L"/p"},
    {"nor are brackets", L"http://[::1]:81/p", L"[", 0, L"/p"},
    {"Chinese host and path", L"http://例子.example/目录?查询=值", L"例子.example", 80,
     L"/目录?查询=值"},
};

}  // namespace

TEST(SplitUrl, GivesHostPortAndPath) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);

        const UrlParts parts = SplitUrl(row.url);

        EXPECT_EQ(parts.host, row.host);
        EXPECT_EQ(parts.port, row.port);
        EXPECT_EQ(parts.path, row.path);
    }
}
