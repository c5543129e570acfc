/*
 * Builds a mail from a text and a PDF and hands it to libcurl, with a new handle for each send.
 * Addresses are checked and headers composed before the handle exists, so a bad address stops the
 * mail before anything reaches the network. libcurl keeps mere pointers to the lists and the
 * content, so send owns them until the transfer is over. A refusal by the server comes back
 * through a header callback, and reasonFor puts it into the Failure.
 */
#include "mail/smtp_mailer.h"

#include "runtime/value.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <random>
#include <utility>

#include <curl/curl.h>

namespace plov {
namespace {

constexpr long connectSeconds = 20;
// Limits silence, not the whole transfer, so a large attachment may take longer while bytes keep
// flowing.
constexpr long silenceSeconds = 60;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<curl_slist> listOf(const std::vector<Text>& items) {
    curl_slist* list = nullptr;
    for (const Text& item : items) list = curl_slist_append(list, item.c_str());
    return {list, curl_slist_free_all};
}

/// Only a bare name@domain passes, so that an address can add neither a header nor a command.
Text bracketed(const Text& address) {
    const bool plain = std::ranges::all_of(
        address, [](char c) { return c > ' ' && c <= '~' && TextView{"<>()[],;:\\\""}.find(c) == TextView::npos; });
    if (!plain || std::ranges::count(address, '@') != 1 || address.starts_with('@') || address.ends_with('@'))
        throw Failure{"La dirección de correo no es válida: " + address};
    return '<' + address + '>';
}

/// RFC 2047 words, which carry accents and leave a line break no way out of the header.
Text encodedWords(Text text) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    // A word of at most 41 characters grows by 12 for a four-byte character, to 53; with 12 for
    // the frame and 9 for "Subject: " that makes 74.
    constexpr std::size_t fullWord = 42; // one more character still keeps the line within 76
    constexpr TextView digits = "0123456789ABCDEF";
    Text words;
    Text word;
    const auto endWord = [&] { appendTo(words, "\r\n ", "=?UTF-8?Q?" + std::exchange(word, {}) + "?="); };
    for (const unsigned char byte : text) {
        // Breaks come only before the first byte of a character, as each encoded word has to hold
        // whole characters.
        if ((byte & 0xC0) != 0x80 && word.size() >= fullWord) endWord();
        // The range test is there because isalnum could accept higher bytes in some locales.
        // Whatever fails turns into hexadecimal: "ñ" becomes =C3=B1 and a space =20.
        if (byte < 0x80 && std::isalnum(byte) != 0)
            word += static_cast<char>(byte);
        else
            word += {'=', digits[byte >> 4], digits[byte & 15]};
    }
    if (!word.empty()) endWord();
    return words;
}

/// In English whatever the locale, which rules out strftime's names.
Text dateHeader() {
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> rest{};
    std::strftime(rest.data(), rest.size(), " %Y %H:%M:%S +0000", &utc);
    return concat("Date: ", utc.tm_mday, " ", months.at(static_cast<std::size_t>(utc.tm_mon)), rest.data());
}

Text messageId(const Text& sender) {
    std::random_device random;
    return concat("Message-ID: <", random(), ".", random(), sender.substr(sender.find('@')), ">");
}

Owned<curl_mime> contentOf(CURL* curl, const Mail& mail) {
    Owned<curl_mime> content{curl_mime_init(curl), curl_mime_free};
    curl_mimepart* text = curl_mime_addpart(content.get());
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "base64");
    curl_mimepart* pdf = curl_mime_addpart(content.get());
    // libcurl reads the file's contents during the transfer, so it has to stay in place until send
    // is done.
    if (curl_mime_filedata(pdf, mail.attachment.c_str()) != CURLE_OK) throw fileFailure("leer", mail.attachment, errno);
    curl_mime_type(pdf, "application/pdf");
    curl_mime_encoder(pdf, "base64");
    return content;
}

// Called for each reply line. A later refusal replaces an earlier one, and returning anything but
// count would make libcurl break off. "550 No such user" is kept without its line end.
std::size_t keepRefusal(char* bytes, std::size_t /*one*/, std::size_t count, void* refusal) {
    const TextView reply{bytes, count};
    if (reply.starts_with('4') || reply.starts_with('5'))
        *static_cast<Text*>(refusal) = reply.substr(0, reply.find_first_of("\r\n"));
    return count;
}

// The server's own words serve only the codes without a case here, such as the one for a rejected
// recipient.
Text reasonFor(CURLcode result, const Text& refusal) {
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT: return "la dirección del servidor debe ser smtp://nombre:puerto o smtps://nombre:puerto";
    case CURLE_COULDNT_RESOLVE_HOST: return "no se encontró el servidor";
    case CURLE_COULDNT_CONNECT: return "no se pudo conectar con el servidor";
    case CURLE_OPERATION_TIMEDOUT: return "el servidor no responde";
    case CURLE_PEER_FAILED_VERIFICATION: return "el certificado del servidor no es de confianza";
    case CURLE_SSL_CACERT_BADFILE: return "no se pudo leer el archivo del certificado";
    case CURLE_USE_SSL_FAILED: return "el servidor no ofrece una conexión cifrada, y sin ella no se envía la clave";
    case CURLE_LOGIN_DENIED: return "el servidor no aceptó el usuario o la clave";
    default: return refusal.empty() ? curl_easy_strerror(result) : "el servidor lo rechazó (" + refusal + ')';
    }
}

void aimAt(CURL* curl, const MailServer& server) {
    // An "@" would carry credentials into the address, which send quotes when it fails.
    if (server.address.find('@') != Text::npos)
        throw Failure{"La dirección del servidor de correo no debe llevar el usuario ni la clave"};
    curl_easy_setopt(curl, CURLOPT_URL, server.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "smtp");
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    // With a user, the transfer fails rather than go on without TLS. The braces make a long, the
    // type that the variadic call reads.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{server.user.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (!server.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.c_str());
    }
    if (!server.certificateFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, server.certificateFile.c_str());
        // Without this, a default certificate directory would still count beside the given file.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
}

class SmtpMailer : public Mailer {
public:
    void send(const MailServer& server, const Mail& mail) override {
        const Text sender = bracketed(mail.sender);
        std::vector<Text> addresses;
        for (const Text& recipient : mail.recipients) addresses.push_back(bracketed(recipient));
        const auto recipients = listOf(addresses);
        // Each further recipient goes on a line of its own, and the space that begins it marks it
        // as part of the same header.
        const auto headers = listOf({dateHeader(), messageId(mail.sender), "From: " + sender,
                                     "To: " + join(addresses, ",\r\n "), "Subject: " + encodedWords(mail.subject)});

        // Declared before curl because closing the handle can still call keepRefusal; content is
        // declared after curl and so is freed first.
        Text refusal;
        const Owned<CURL> curl{curl_easy_init(), curl_easy_cleanup};
        aimAt(curl.get(), server);
        const auto content = contentOf(curl.get(), mail);
        curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, sender.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, content.get());
        curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, keepRefusal);
        curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &refusal);
        if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK)
            throw Failure{"No se pudo enviar el correo por " + server.address + ": " + reasonFor(result, refusal)};
    }
};

} // namespace

std::unique_ptr<Mailer> makeMailer() {
    return std::make_unique<SmtpMailer>();
}

} // namespace plov
