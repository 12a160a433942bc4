/*
 * Answers requests under the page's scheme with files looked up in memory. The handler checks the
 * origin, takes the rest of the address as a path, and finishes the request with the file and its
 * headers or with a plain 404. Registration ties the handler to the context and sets the scheme's
 * security flags.
 */
#include "web/scheme.h"

#include <string>

#include "config/front_files.h"
#include "config/product.h"
#include "log/log.h"

namespace web {
namespace {

constexpr const char* kModule = "ambervault_lib::scheme";

void finishNotFound(WebKitURISchemeRequest* request) {
  static const char body[] = "not found";
  // The stream reads the array in place, so the array has to be static; one less than sizeof
  // leaves out the terminating zero.
  GInputStream* stream = g_memory_input_stream_new_from_data(body, sizeof body - 1, nullptr);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, sizeof body - 1);
  webkit_uri_scheme_response_set_status(response, 404, "Not Found");
  webkit_uri_scheme_response_set_content_type(response, "text/plain");
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  // Only our one origin exists under the scheme.
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  std::string expected = std::string(config::kOrigin) + "/";
  if (uri == nullptr || std::string(uri).rfind(expected, 0) != 0) {
    finishNotFound(request);
    return;
  }
  // Taking one off the length keeps the slash, so the origin followed by /index.html gives the
  // path /index.html.
  std::string path = std::string(uri).substr(expected.size() - 1);
  auto file = frontfiles::lookupFrontFile(path);
  if (!file) {
    hostlog::write(hostlog::Level::Debug, kModule, "not found: " + path);
    finishNotFound(request);
    return;
  }
  // WebKit may read the stream after this function returns, so the content sits in a heap string
  // that the GBytes frees with its last reference, the stream's included.
  auto* bytes = new std::string(std::move(file->bytes));
  GBytes* data = g_bytes_new_with_free_func(bytes->data(), bytes->size(),
                                            [](gpointer p) { delete static_cast<std::string*>(p); }, bytes);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(data)));
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_content_type(response, file->contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", file->contentType.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", std::string(config::kOrigin).c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These drop only the local references; the request and the stream keep their own for as long as
  // they need them.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(data);
}

}  // namespace

void registerFrontScheme(WebKitWebContext* context) {
  std::string scheme(config::kScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace web
