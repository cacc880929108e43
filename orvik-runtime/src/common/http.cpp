/*
 * Sends HTTP requests through libcurl, one exchange at a time. Client::send checks the method, URL
 * and headers, then loops over exchange() and follows redirects itself. It refuses a step from
 * https to another scheme, turns 303 (and 301/302 after POST) into GET, and sends sensitive
 * headers only while every hop keeps the first URL's origin. exchange builds the header list, sets
 * up an easy handle and drives it through a multi handle, waking every 50 ms to check cancellation
 * and the stall limit. The callbacks on_header and on_body fill a Transfer with the final head,
 * the body or its sink, byte counts and any stop reason.
 */
#include "common/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "common/text.h"

namespace orvik_runtime::common::http {
namespace {

std::once_flag g_init_once;
CURLcode g_init_rc = CURLE_OK;

// curl_global_init runs once per process, and every later call returns that first result, so a
// failed initialisation is never retried.
bool global_init() {
  std::call_once(g_init_once, [] { g_init_rc = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return g_init_rc == CURLE_OK;
}

// The HTTP token characters: digits, ASCII letters and fifteen symbols. Both header names and
// methods must use only these.
bool is_tchar(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
    case '-': case '.': case '^': case '_': case '`': case '|': case '~':
      return true;
    default:
      return false;
  }
}

struct Transfer {
  Response response;
  // Set at the blank line after a head whose status is 200 or more; 1xx heads never set it.
  bool head_done = false;  // the final (non-1xx) header block has ended
  std::optional<size_t> max_body;
  size_t body_bytes = 0;  // decoded body bytes of this answer so far
  // Feeds StallWatch; it counts raw header bytes and decoded body bytes, so any arriving data
  // counts as progress.
  uint64_t received = 0;  // head and body bytes of every answer so far
  // These point at the Request's own functions, which outlive the exchange that uses them.
  const std::function<bool(std::string_view)>* sink = nullptr;
  const std::function<void(const Response&)>* on_head = nullptr;
  bool follow_redirects = false;
  // While set, on_body counts the bytes against the limit but keeps none of them.
  bool redirecting = false;  // this answer is a redirect that will be followed
  // Why a callback stopped the transfer (empty when none did).
  std::string failure;
  bool out_of_memory = false;
};

// Records why a callback stops the transfer without letting an allocation
// failure escape.
void set_failure(Transfer* t, std::string_view why) noexcept {
  // If the string assignment throws, out_of_memory is set instead, and exchange then reports
  // kOutOfMemory.
  try {
    t->failure = why;
  } catch (...) {
    t->out_of_memory = true;
  }
}

// Only these redirect codes are followed; 300, 304 and 305 are returned as ordinary answers.
bool is_followed_status(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

constexpr std::string_view kOutOfMemory = "out of memory while reading the answer";

// An empty what() falls back to the given text, so an error message is never empty.
const char* described(const std::exception& e, const char* fallback) noexcept {
  const char* what = e.what();
  return what && *what ? what : fallback;
}

// libcurl calls this once per header line, the blank line that ends a head
// included. Nothing may throw out of it.
size_t on_header(char* data, size_t size, size_t count, void* user) noexcept {
  // received grows before any parsing, interim heads included, so the stall watch sees every
  // header byte.
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * count;
  t->received += len;
  try {
    std::string_view line(data, len);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // A status line starts a new head, and the headers, reason and flags of a preceding 1xx answer
    // are dropped, so response holds only the last head.
    if (line.starts_with("HTTP/")) {
      // A new status line: an interim (1xx) answer, or the final one.
      t->response.headers.clear();
      t->response.reason.clear();
      t->head_done = false;
      t->redirecting = false;
      const size_t sp = line.find(' ');
      if (sp != std::string_view::npos) {
        std::string_view rest = line.substr(sp + 1);
        const size_t sp2 = rest.find(' ');
        const std::string_view code = rest.substr(0, sp2);
        int status = 0;
        // Parses the leading digits of the second word. The 99999 guard stops the loop before int
        // overflow. "HTTP/1.1 200 OK" gives 200, and a non-numeric code gives 0.
        for (char c : code) {
          if (c < '0' || c > '9' || status > 99999) break;
          status = status * 10 + (c - '0');
        }
        t->response.status = status;
        if (sp2 != std::string_view::npos) t->response.reason = std::string(trim(rest.substr(sp2 + 1)));
      }
    } else if (line.empty()) {
      // A 1xx head's closing blank line changes nothing. For "100 Continue" followed by "200 OK",
      // only the second blank line sets head_done, and on_head fires once.
      if (t->response.status >= 200 && !t->head_done) {
        t->head_done = true;
        // A redirect that will be followed does not reach on_head, so the caller's callback sees
        // only the head of the answer it finally gets.
        if (t->follow_redirects && is_followed_status(t->response.status) && t->response.header("location")) {
          t->redirecting = true;
        } else if (t->on_head && *t->on_head) {
          // The reason is filled in before on_head, because HTTP/2 sends none.
          if (t->response.reason.empty()) t->response.reason = std::string(canonical_reason(t->response.status));
          (*t->on_head)(t->response);
        }
      }
    } else {
      const size_t colon = line.find(':');
      // A line without a colon is dropped. Headers received from the server are never marked
      // sensitive.
      if (colon != std::string_view::npos) {
        t->response.headers.push_back(Header{std::string(line.substr(0, colon)),
                                             std::string(trim(line.substr(colon + 1))), false});
      }
    }
    // Returning len tells libcurl the line was taken; any other value ends the transfer.
    return len;
  } catch (const std::bad_alloc&) {
    t->out_of_memory = true;
  } catch (const std::exception& e) {
    set_failure(t, described(e, "the answer's head could not be handled"));
  } catch (...) {
    set_failure(t, "the answer's head could not be handled");
  }
  return 0;  // aborts the transfer
}

// Decoded body bytes. Nothing may throw out of it.
size_t on_body(char* data, size_t size, size_t count, void* user) noexcept {
  // Like on_header, every chunk counts toward received before any check runs.
  auto* t = static_cast<Transfer*>(user);
  const size_t len = size * count;
  t->received += len;
  try {
    // The limit test cannot overflow. With a limit of 100 and 90 counted, a 20-byte chunk fails
    // because 20 > 10. min() keeps the subtraction from wrapping if the count ever passes the
    // limit.
    if (t->max_body && len > *t->max_body - std::min(t->body_bytes, *t->max_body)) {
      set_failure(t, std::string(t->redirecting ? "redirect" : "response") + " body is larger than " +
                         std::to_string(*t->max_body) + " bytes");
      return 0;
    }
    t->body_bytes += len;
    // A redirect's own body is not wanted, yet counted: a server cannot
    // keep the client reading one without end.
    if (t->redirecting) return len;
    // With a non-empty sink, the bytes go to it and response.body stays empty. A false return from
    // the sink stops the transfer.
    if (t->sink && *t->sink) {
      if (!(*t->sink)(std::string_view(data, len))) {
        set_failure(t, "the response body was not accepted by its reader");
        return 0;
      }
    } else {
      t->response.body.append(data, len);
    }
    return len;
  } catch (const std::bad_alloc&) {
    t->out_of_memory = true;
  } catch (const std::exception& e) {
    set_failure(t, described(e, "the response body could not be handled"));
  } catch (...) {
    set_failure(t, "the response body could not be handled");
  }
  return 0;  // aborts the transfer with CURLE_WRITE_ERROR
}

// These deleters let unique_ptr free each curl object on every return path of exchange.
struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter {
  void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};
struct SlistDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

std::unexpected<Error> make_error(ErrorKind kind, std::string message, bool timed_out = false) {
  return std::unexpected(Error{kind, timed_out, std::move(message)});
}

// With min_bytes 1024 and a 30000 ms window this gives "transfer stalled: fewer than 1024 bytes
// arrived in 30 seconds"; 1500 ms stays "1500 ms".
std::string stall_text(const StallLimit& stall) {
  const auto ms = stall.window.count();
  const std::string window = ms == 1000       ? std::string("1 second")
                             : ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds"
                                              : std::to_string(ms) + " ms";
  return "transfer stalled: fewer than " + std::to_string(stall.min_bytes) + " bytes arrived in " + window;
}

}  // namespace

bool StallWatch::stalled(uint64_t received, TimePoint now) {
  // Each time at least min_bytes more have arrived since the mark, the mark moves to now;
  // otherwise a stall is reported once the window has passed since the mark. With min_bytes 1000
  // and a 10 s window, only 900 bytes in 10 s counts as a stall. A min_bytes of 0 never stalls.
  if (received - mark_bytes_ >= limit_.min_bytes) {
    mark_bytes_ = received;
    mark_time_ = now;
    return false;
  }
  return now - mark_time_ >= limit_.window;
}

bool is_valid_header_value(std::string_view value) {
  // A tab is allowed; every other control byte and DEL is refused, which keeps CR and LF out of
  // the request head. Bytes of 128 and above pass.
  for (unsigned char c : value) {
    if (c == '\t') continue;
    if (c < 32 || c == 127) return false;
  }
  return true;
}

Result<void> check_request_url(std::string_view url) {
  // Only the text is checked: a case-insensitive http or https scheme, then "//" and a character
  // that can begin a host.
  const auto refuse = [](std::string_view why) { return fail(std::string(kInvalidRequestUrl) + ": " + std::string(why)); };
  // A scheme: a letter, then letters, digits, "+", "-" and ".", then ":".
  const auto is_alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  size_t colon = 0;
  if (!url.empty() && is_alpha(url[0])) {
    colon = 1;
    while (colon < url.size() && (is_alpha(url[colon]) || (url[colon] >= '0' && url[colon] <= '9') ||
                                  url[colon] == '+' || url[colon] == '-' || url[colon] == '.')) {
      ++colon;
    }
  }
  if (colon == 0 || url.substr(colon, 1) != ":") return refuse("relative URL without a base");
  const std::string_view scheme = url.substr(0, colon);
  if (!equals_ignore_ascii_case(scheme, "http") && !equals_ignore_ascii_case(scheme, "https")) {
    return refuse("URL scheme is not http or https");
  }
  // "http:", "http:/h", "http:\\h" and "http:///h" name no host where it is
  // written; a URL parser would still find one in the rest (or in the path
  // joined after it), so they are refused here, as a text, before parsing.
  if (url.substr(colon + 1, 2) != "//") return refuse("no host after the URL's scheme");
  const std::string_view after = url.substr(colon + 3, 1);
  if (after.empty() || after == "/" || after == "\\" || after == "?" || after == "#") {
    return refuse("no host after the URL's scheme");
  }
  return {};
}

bool is_valid_header_name(std::string_view name) {
  // The same token rule is applied to methods in send, so "GET X", with a space, is refused.
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (!is_tchar(c)) return false;
  }
  return true;
}

std::optional<std::string> Response::header(std::string_view name) const {
  // Names are compared ignoring ASCII case, and the first match wins, so repeats of a header are
  // not returned.
  for (const auto& h : headers) {
    if (equals_ignore_ascii_case(h.name, name)) return h.value;
  }
  return std::nullopt;
}

std::string Response::content_type() const {
  auto v = header("content-type");
  if (!v) return "";
  std::string_view s = *v;
  // "Text/HTML; charset=UTF-8" gives "text/html"; a missing header gives an empty string.
  return ascii_lower(trim(s.substr(0, s.find(';'))));
}

std::string Response::charset() const {
  auto v = header("content-type");
  if (!v) return "";
  std::string_view s = *v;
  // Walks the ';'-separated parameters after the media type: "text/html; charset=\"UTF-8\"" gives
  // "utf-8", and no charset parameter gives an empty string.
  size_t pos = s.find(';');
  while (pos != std::string_view::npos) {
    std::string_view rest = s.substr(pos + 1);
    const size_t next = rest.find(';');
    std::string_view param = trim(rest.substr(0, next));
    const size_t eq = param.find('=');
    if (eq != std::string_view::npos && equals_ignore_ascii_case(trim(param.substr(0, eq)), "charset")) {
      std::string_view value = trim(param.substr(eq + 1));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      return ascii_lower(value);
    }
    // next is measured from rest, which starts after pos, so the next ';' is at pos + 1 + next.
    pos = next == std::string_view::npos ? next : pos + 1 + next;
  }
  return "";
}

Result<Client> Client::create(ClientOptions options) {
  // The CA file and user agent are checked once here, so send does not check them again.
  if (!global_init()) return fail("failed to initialise the HTTP library");
  if (options.ca_file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*options.ca_file, ec)) {
      return fail("CA file not found: " + options.ca_file->string());
    }
  }
  if (!is_valid_header_value(options.user_agent)) return fail(std::string(kInvalidHeaderValue));
  return Client(std::move(options));
}

namespace {

// "scheme://host:port" of an absolute URL (default port filled in), empty
// when it cannot be parsed.
std::string origin_of(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return "";
  std::string origin;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
      origin = ascii_lower(scheme) + "://" + ascii_lower(host) + ":" + port;
    }
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
  }
  curl_url_cleanup(u);
  return origin;
}

bool is_https(std::string_view url) {
  return url.size() >= 8 && equals_ignore_ascii_case(url.substr(0, 8), "https://");
}

// What one exchange (one request, one answer) is given.
struct Exchange {
  // These references point at send's locals, which outlive the exchange.
  const std::string& url;
  const std::string& method;
  // A pointer to an empty string sends an empty body, whereas nullptr sends none.
  const std::string* body;  // nullptr: none
  bool with_content_type;
  // False once any hop has left the first origin; headers marked sensitive are then left out.
  bool with_sensitive_headers;
};

// The answer of one exchange and, for a redirect that is to be followed, the
// absolute address it points to.
struct ExchangeResult {
  Response response;
  std::optional<std::string> redirect_to;
};

// One request and its answer, without following redirects.
std::expected<ExchangeResult, Error> exchange(const ClientOptions& options, const Request& request,
                                              const Exchange& ex, const CancellationToken* cancel) {
  // Build the header list first so that nothing is sent when one is refused.
  curl_slist* raw_list = nullptr;
  // curl_slist_append returns the same head after the first node, and reset() on the pointer
  // already held would free it. So list releases first. On a failed append, list still owns the
  // unchanged chain.
  std::unique_ptr<curl_slist, SlistDeleter> list;
  auto append = [&](const std::string& line) -> bool {
    curl_slist* next = curl_slist_append(raw_list, line.c_str());
    if (!next) return false;
    raw_list = next;
    list.release();
    list.reset(raw_list);
    return true;
  };
  for (const auto& h : request.headers) {
    if (h.sensitive && !ex.with_sensitive_headers) continue;
    // "Name;" is curl's way of sending a header with an empty value.
    if (!append(h.value.empty() ? h.name + ";" : h.name + ": " + h.value)) {
      return make_error(ErrorKind::Send, "out of memory");
    }
  }
  if (request.content_type && ex.with_content_type) {
    if (!append("Content-Type: " + *request.content_type)) return make_error(ErrorKind::Send, "out of memory");
  } else if (!append("Content-Type:")) {  // suppress curl's form content type
    return make_error(ErrorKind::Send, "out of memory");
  }
  // No "Expect: 100-continue" round trip for larger bodies.
  if (!append("Expect:")) return make_error(ErrorKind::Send, "out of memory");

  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) return make_error(ErrorKind::Send, "failed to create an HTTP handle");
  CURL* h = easy.get();
  // The callbacks receive the address of this local, which lives until exchange returns, after the
  // transfer has ended.
  Transfer transfer;
  transfer.max_body = request.max_body_bytes;
  transfer.sink = &request.body_sink;
  transfer.on_head = &request.on_head;
  // Set whenever redirects are allowed at all, so on_header marks a followed-status head with a
  // Location as redirecting. With max_redirects 0 the 3xx comes back as the answer.
  transfer.follow_redirects = request.max_redirects > 0;
  char errbuf[CURL_ERROR_SIZE] = {};

  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
  // Stops libcurl from using signals, which it would otherwise use for timeouts.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_URL, ex.url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, one exchange at a time, so that each hop's
  // scheme and origin are checked.
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  // Value 2 makes libcurl check that the certificate names the host being contacted.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (options.ca_file) curl_easy_setopt(h, CURLOPT_CAINFO, options.ca_file->c_str());
  // Asks for HTTP/2 over TLS; plain http stays on HTTP/1.1.
  curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_2TLS));
  curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");  // every encoding curl can decode
  curl_easy_setopt(h, CURLOPT_USERAGENT, options.user_agent.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, list.get());
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  const auto timeout = request.timeout ? request.timeout : options.timeout;
  // A per-request timeout overrides the client's. Zero or a negative value becomes 1 ms, because
  // libcurl reads 0 as no timeout.
  if (timeout) curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<int64_t>(1, timeout->count())));
  if (options.connect_timeout) {
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::max<int64_t>(1, options.connect_timeout->count())));
  }

  const std::string& method = ex.method;
  // HEAD asks for no body. A body is sent with an explicit size, so embedded NUL bytes go out
  // whole. CUSTOMREQUEST then changes the verb for PUT or PATCH, and bodyless methods other than
  // GET use it too.
  if (method == "HEAD") {
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  } else if (ex.body) {
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(ex.body->size()));
    // libcurl does not copy POSTFIELDS, so ex.body must outlive the transfer; it points at
    // request.body or the static kEmpty.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, ex.body->data());
    if (method != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method != "GET") {
    curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  // A token cancelled before the start sends nothing at all.
  if (cancel && cancel->is_cancelled()) return make_error(ErrorKind::Cancelled, "request cancelled");

  // The multi interface lets us wake every 50 ms to look at the token, so a
  // cancelled call ends promptly even while the server is silent.
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi) return make_error(ErrorKind::Send, "failed to create an HTTP handle");
  if (curl_multi_add_handle(multi.get(), h) != CURLM_OK) {
    return make_error(ErrorKind::Send, "failed to start the HTTP request");
  }
  auto cancel_applies = [&] {
    if (!cancel || !cancel->is_cancelled()) return false;
    // With cancel_until_head, cancelling counts only until the final head arrives; a redirect's
    // head does not count. After that, the body is read to its end despite the token.
    return !(request.cancel_until_head && transfer.head_done && !transfer.redirecting);
  };
  bool cancelled = false;
  bool stalled = false;
  std::optional<StallWatch> stall_watch;
  if (options.stall) stall_watch.emplace(*options.stall, std::chrono::steady_clock::now());
  int running = 1;
  // Each turn drives the transfer, checks the token and the stall watch, then waits up to 50 ms
  // for activity.
  while (running) {
    // A multi-interface error leaves the loop with no completion message, which is reported as an
    // incomplete transfer.
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
    if (!running) break;
    if (cancel_applies()) {
      cancelled = true;
      break;
    }
    if (stall_watch && stall_watch->stalled(transfer.received, std::chrono::steady_clock::now())) {
      stalled = true;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
  }
  CURLcode rc = CURLE_OK;
  bool finished = false;
  int left = 0;
  // The completion message carries the transfer's result; without it rc stays CURLE_OK and
  // finished stays false.
  while (CURLMsg* msg = curl_multi_info_read(multi.get(), &left)) {
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == h) {
      rc = msg->data.result;
      finished = true;
    }
  }
  curl_multi_remove_handle(multi.get(), h);

  if (cancelled) return make_error(ErrorKind::Cancelled, "request cancelled");
  if (stalled) {
    // A stall after the head is a Body error carrying the status, and one before it is a Send
    // error; both are marked as timed out.
    if (transfer.head_done) {
      return std::unexpected(Error{ErrorKind::Body, true, stall_text(*options.stall), transfer.response.status});
    }
    return make_error(ErrorKind::Send, stall_text(*options.stall), true);
  }
  if (!finished) return make_error(ErrorKind::Send, "the HTTP transfer did not complete");
  if (rc != CURLE_OK) {
    // A callback's own reason takes precedence over libcurl's text: a body over the limit reports
    // "response body is larger than N bytes" instead of the write error.
    const bool stopped_by_us = transfer.out_of_memory || !transfer.failure.empty();
    std::string message = transfer.out_of_memory ? std::string(kOutOfMemory)
                          : !transfer.failure.empty() ? std::move(transfer.failure)
                          : errbuf[0]                 ? std::string(errbuf)
                                                      : std::string(curl_easy_strerror(rc));
    const bool timed_out = rc == CURLE_OPERATION_TIMEDOUT;
    // libcurl's URL and protocol failures count as InvalidRequest, but only when no callback
    // stopped the transfer.
    if (!stopped_by_us && (rc == CURLE_URL_MALFORMAT || rc == CURLE_UNSUPPORTED_PROTOCOL)) {
      return make_error(ErrorKind::InvalidRequest, std::move(message));
    }
    // Once the head has arrived, a failure is a Body error carrying the status, so the caller
    // knows the server did answer.
    if (transfer.head_done) {
      return std::unexpected(Error{ErrorKind::Body, timed_out, std::move(message), transfer.response.status});
    }
    return make_error(ErrorKind::Send, std::move(message), timed_out);
  }
  // A transfer that ends without a final head and without any status line read is treated as a
  // failure to send.
  if (!transfer.head_done && transfer.response.status == 0) {
    return make_error(ErrorKind::Send, "no HTTP answer received");
  }
  if (transfer.response.reason.empty()) {
    // HTTP/2 carries no reason phrase.
    transfer.response.reason = std::string(canonical_reason(transfer.response.status));
  }
  ExchangeResult result{std::move(transfer.response), std::nullopt};
  if (transfer.redirecting) {
    char* location = nullptr;
    // CURLINFO_REDIRECT_URL is the Location resolved against the current URL, so a relative
    // Location becomes absolute here.
    if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
      result.redirect_to = std::string(location);
    } else {
      return make_error(ErrorKind::Send, "a redirect's Location could not be resolved");
    }
  }
  return result;
}

}  // namespace

std::expected<Response, Error> Client::send(const Request& request, const CancellationToken* cancel) const {
  // Initialisation is checked again here, so a Client that was not made through create still gets
  // a clear error.
  if (!global_init()) return make_error(ErrorKind::Send, "failed to initialise the HTTP library");
  if (!is_valid_header_name(request.method)) return make_error(ErrorKind::InvalidRequest, "invalid HTTP method");
  // curl stops at a NUL in the URL; a URL with control bytes is never sent.
  for (unsigned char c : request.url) {
    if (c < 32 || c == 127) return make_error(ErrorKind::InvalidRequest, "invalid URL: control character");
  }
  // curl would send a text without a scheme to an http address of its guess.
  if (auto usable = check_request_url(request.url); !usable) {
    return make_error(ErrorKind::InvalidRequest, std::move(usable.error()));
  }
  for (const auto& h : request.headers) {
    if (!is_valid_header_name(h.name)) return make_error(ErrorKind::InvalidRequest, std::string(kInvalidHeaderName));
    if (!is_valid_header_value(h.value)) {
      return make_error(ErrorKind::InvalidRequest, std::string(kInvalidHeaderValue));
    }
  }
  if (request.content_type && !is_valid_header_value(*request.content_type)) {
    return make_error(ErrorKind::InvalidRequest, std::string(kInvalidHeaderValue));
  }

  std::string url = request.url;
  std::string method = request.method;
  static const std::string kEmpty;
  // POST, PUT and PATCH always send a body, the static empty one when none is given; other methods
  // send one only when request.body is set.
  const bool posts = request.body.has_value() || method == "POST" || method == "PUT" || method == "PATCH";
  const std::string* body = posts ? (request.body ? &*request.body : &kEmpty) : nullptr;
  const std::string first_origin = origin_of(url);
  bool same_origin = true;
  // redirects counts the hops already followed. With max_redirects 2, two hops are followed and a
  // third redirect answer fails.
  for (int redirects = 0;; ++redirects) {
    // Content-Type is sent on the first request and on later hops that still carry a body.
    const bool with_content_type = redirects == 0 || body != nullptr;
    auto result = exchange(options_, request, Exchange{url, method, body, with_content_type, same_origin}, cancel);
    if (!result) return std::unexpected(std::move(result.error()));
    if (!result->redirect_to) return std::move(result->response);
    if (redirects >= request.max_redirects) {
      return make_error(ErrorKind::Send, "too many redirects (more than " + std::to_string(request.max_redirects) + ")");
    }
    std::string next = std::move(*result->redirect_to);
    // Only a step down from https is refused: https to http fails, while http to https is allowed.
    if (is_https(url) && !is_https(next)) {
      return make_error(ErrorKind::Send, "refused a redirect from https to another scheme");
    }
    const int status = result->response.status;
    // 303 always becomes a bodyless GET, and 301/302 do so only after POST. A PUT that gets a 302,
    // or any method that gets 307/308, keeps its method and body.
    if (status == 303 || ((status == 301 || status == 302) && method == "POST")) {
      method = "GET";
      body = nullptr;
    }
    url = std::move(next);
    // Credentials go only to the origin they were meant for.
    same_origin = same_origin && origin_of(url) == first_origin;
  }
}

// The standard reason phrase for a status, used where the server sent none; unknown codes give an
// empty string.
std::string_view canonical_reason(int status) {
  switch (status) {
    case 100: return "Continue";
    case 101: return "Switching Protocols";
    case 102: return "Processing";
    case 103: return "Early Hints";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 203: return "Non Authoritative Information";
    case 204: return "No Content";
    case 205: return "Reset Content";
    case 206: return "Partial Content";
    case 207: return "Multi-Status";
    case 208: return "Already Reported";
    case 226: return "IM Used";
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 305: return "Use Proxy";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 407: return "Proxy Authentication Required";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 412: return "Precondition Failed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 416: return "Range Not Satisfiable";
    case 417: return "Expectation Failed";
    case 418: return "I'm a teapot";
    case 421: return "Misdirected Request";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 424: return "Failed Dependency";
    case 425: return "Too Early";
    case 426: return "Upgrade Required";
    case 428: return "Precondition Required";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 451: return "Unavailable For Legal Reasons";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    case 506: return "Variant Also Negotiates";
    case 507: return "Insufficient Storage";
    case 508: return "Loop Detected";
    case 510: return "Not Extended";
    case 511: return "Network Authentication Required";
    default: return "";
  }
}

}  // namespace orvik_runtime::common::http
