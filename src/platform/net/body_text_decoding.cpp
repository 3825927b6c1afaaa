/*
 * Finds the charset parameter in the Content-Type value, then runs the whole body through Qt's
 * decoder for it, giving the full text or none.
 */
#include "platform/net/body_text_decoding.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>

namespace net {

std::string charsetOf(const std::string& contentType) {
  const QByteArray value(contentType.data(), static_cast<qsizetype>(contentType.size()));
  for (const QByteArray& part : value.split(';')) {
    const QByteArray trimmed = part.trimmed();
    const qsizetype eq = trimmed.indexOf('=');
    // "text/xml" has no "=" and is passed over; " Charset = GBK" matches, since name and value are
    // trimmed and the name lowercased.
    if (eq < 0 || trimmed.left(eq).trimmed().toLower() != "charset") continue;
    QByteArray charset = trimmed.mid(eq + 1).trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (charset.size() >= 2 && charset.startsWith('"') && charset.endsWith('"')) {
      charset = charset.mid(1, charset.size() - 2);
    }
    return charset.toStdString();
  }
  return {};
}

std::optional<std::string> decodeBodyText(const std::vector<std::uint8_t>& body, const std::string& contentType) {
  const std::string charset = charsetOf(contentType);
  // Stateless: a sequence cut off at the end of the body is an error too.
  QStringDecoder decoder(charset.empty() ? "UTF-8" : charset.c_str(), QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const QByteArrayView bytes(reinterpret_cast<const char*>(body.data()), static_cast<qsizetype>(body.size()));
  // Decoding happens as the result becomes a QString, so hasError() means something only after
  // this line.
  const QString text = decoder.decode(bytes);
  if (decoder.hasError()) return std::nullopt;
  return text.toStdString();
}

}  // namespace net
