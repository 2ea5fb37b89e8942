/*
 * Fetches a URL into a file or a bounded string with libcurl, and hashes files with OpenSSL.
 * Download and FetchText each prepare a Sink and pass it to transfer, which sets up a fresh curl
 * handle, runs it and reduces the result to an Outcome. While it runs, curl calls writeBody for
 * the data and abortWhenCancelled for the session's cancel flag, which another thread may set.
 */
#include "InternetSession.h"

#include "OwnedFile.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

namespace fs = std::filesystem;

bool initialiseLibrary()
{
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

struct EasyFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Download sets file; FetchText sets text and maxBytes. writeBody looks at file first, so the size
// limit applies to text alone.
struct Sink {
    std::FILE* file { nullptr };
    std::string* text { nullptr };
    std::size_t maxBytes { 0 };
    bool tooLong { false };
};

// libcurl takes any return other than the number of bytes offered as a write error, so a short
// fwrite, as on a full disk, fails the transfer.
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->file)
        return std::fwrite(data, 1, bytes, sink->file);
    // Tested before appending, so text never exceeds the limit: with maxBytes 4096 and 4000 bytes
    // held, a block of 100 stops the transfer at 4000.
    if (sink->text->size() + bytes > sink->maxBytes) {
        sink->tooLong = true;
        return 0;   // ends the transfer
    }
    sink->text->append(data, bytes);
    return bytes;
}

// A non-zero return makes libcurl abort, which is how cancel() reaches a transfer already under
// way.
int abortWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const InternetSession*>(user)->cancelled() ? 1 : 0;
}

using Outcome = InternetSession::Outcome;

// One GET into the sink: complete for the whole body of a 200 answer.
Outcome transfer(const InternetSession& session, int timeoutSeconds, const std::string& url, Sink& sink)
{
    if (url.empty() || session.cancelled())
        return Outcome::TransferFailed;
    std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
    if (!curl)
        return Outcome::TransferFailed;
    // Always from the server itself: no cache on the way, no cached copy kept.
    std::unique_ptr<curl_slist, ListFree> headers(curl_slist_append(nullptr, "Accept: */*"));
    // Ownership is released before the append because it returns the same list head; resetting a
    // list still owned would free the nodes just extended.
    headers.reset(curl_slist_append(headers.release(), "Cache-Control: no-cache"));
    headers.reset(curl_slist_append(headers.release(), "Pragma: no-cache"));
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // libcurl keeps this pointer without copying the list, so headers must outlive
    // curl_easy_perform.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_USERAGENT, InternetSession::kAgent);
    // libcurl supports further schemes, such as file:, which this turns off.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for time-outs, which does not work with transfers on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(timeoutSeconds));
    // Together with the next option this ends a stalled transfer, not a slow one: there is no
    // limit on the total time as long as bytes keep coming.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(timeoutSeconds));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // The progress callback set below is called only when this is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &session);
    const CURLcode result = curl_easy_perform(c);   // a body shorter than its announced length fails here too
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // The status is judged before the curl result, so a 404 whose body broke off still counts as
    // Refused. Redirects are not followed, so a 302 ends here too. Status 0 means that no HTTP
    // answer came.
    if (status > 0 && status != 200)
        return Outcome::Refused;
    return result == CURLE_OK && status == 200 ? Outcome::Complete : Outcome::TransferFailed;
}

}  // namespace

std::shared_ptr<InternetSession> InternetSession::open()
{
    if (!initialiseLibrary())
        return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<InternetSession>(new InternetSession());
}

InternetSession::~InternetSession() = default;

void InternetSession::setTimeoutSeconds(int seconds)
{
    // To libcurl, 0 means its own default connect limit and no stall check, so 0 and negative
    // values become 1.
    m_timeoutSeconds = seconds < 1 ? 1 : seconds;
}

int InternetSession::DownloadToFile(const std::string& url, const std::string& path) const
{
    return Download(url, path) == Outcome::Complete ? 0 : -1;
}

InternetSession::Outcome InternetSession::Download(const std::string& url, const std::string& path) const
{
    if (url.empty() || m_cancelled)
        return Outcome::TransferFailed;
    const fs::path target(path);
    // Placed in the target's folder so that the rename stays on one file system: "data/a.zip" is
    // first written as "data/.a.zip.part". The name depends on the target alone, so a path can
    // take only one download at a time.
    const fs::path partial = target.parent_path() / ("." + target.filename().string() + ".part");
    Outcome outcome = Outcome::TransferFailed;
    {
        paths::OwnedFile file(std::fopen(partial.c_str(), "wb"));
        if (!file)
            return Outcome::TransferFailed;
        Sink sink { .file = file.get() };
        outcome = transfer(*this, m_timeoutSeconds, url, sink);
        // The last buffered bytes may reach the disk only now, so a failed flush turns a complete
        // transfer into a failed one.
        if (std::fflush(file.get()) != 0 && outcome == Outcome::Complete)
            outcome = Outcome::TransferFailed;
    }
    if (outcome == Outcome::Complete) {
        std::error_code ec;
        // The rename replaces an existing target in one step, so a reader sees either the old
        // content or the whole new one.
        fs::rename(partial, target, ec);
        if (!ec)
            return Outcome::Complete;
        outcome = Outcome::TransferFailed;
    }
    // Reached after a failed transfer, flush or rename. An error in the removal is dropped so that
    // the caller gets the original outcome.
    std::error_code ignored;
    fs::remove(partial, ignored);
    return outcome;
}

bool InternetSession::FetchText(const std::string& url, std::string& body, std::size_t maxBytes) const
{
    std::string text;
    Sink sink { .text = &text, .maxBytes = maxBytes };
    if (transfer(*this, m_timeoutSeconds, url, sink) != Outcome::Complete)
        return false;
    // Assigned only on success, so the caller's string keeps its value after a failure.
    body = std::move(text);
    return true;
}

std::string FileSha256(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    struct DigestFree {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    char buffer[16384];
    // The last, shorter read sets the fail state but still delivers bytes, hence the gcount test:
    // 20000 bytes are hashed as 16384 and then 3616.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        EVP_DigestUpdate(ctx.get(), buffer, std::size_t(in.gcount()));
    // Separates a read error from the normal end of file; otherwise the digest of a part would
    // pass for that of the whole.
    if (in.bad())
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF gives "a", then "f".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}
