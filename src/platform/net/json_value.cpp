#include "platform/net/json_value.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <charconv>
#include <cmath>

struct JsonValue::Impl {
  QJsonValue value;
};

namespace {

const QJsonValue& nullValue() {
  static const QJsonValue value(QJsonValue::Null);
  return value;
}

// Integral doubles below 1e21 in plain digits, others in the shortest form
// that reads back the same.
std::string doubleText(double d) {
  char buffer[64];
  const bool plain = std::trunc(d) == d && std::fabs(d) < 1e21;
  const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed)
                            : std::to_chars(buffer, buffer + sizeof buffer, d);
  return std::string(buffer, result.ptr);
}

}  // namespace

JsonValue::JsonValue() = default;

JsonValue::JsonValue(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}

std::optional<JsonValue> JsonValue::parse(const std::string& text, std::string* errorDescription) {
  // QJsonDocument reads only objects and arrays at the top, so the text is
  // read as the single element of an array. Since the document must end at
  // the closing bracket added here, a text that is not exactly one JSON value
  // cannot come out as a one-element array.
  std::string_view body(text);
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  QByteArray wrapped;
  wrapped.reserve(static_cast<qsizetype>(body.size()) + 2);
  wrapped.append('[').append(body.data(), static_cast<qsizetype>(body.size())).append(']');
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
  if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
    if (errorDescription) {
      if (error.error != QJsonParseError::NoError) {
        const long offset = std::max<long>(0, static_cast<long>(error.offset) - 1);
        *errorDescription = "not JSON: " + error.errorString().toStdString() + " at offset " + std::to_string(offset);
      } else {
        *errorDescription = "not JSON: not exactly one value";
      }
    }
    return std::nullopt;
  }
  return JsonValue(std::make_shared<const Impl>(Impl{document.array().at(0)}));
}

bool JsonValue::isString() const { return impl_ && impl_->value.isString(); }
bool JsonValue::isArray() const { return impl_ && impl_->value.isArray(); }
bool JsonValue::isObject() const { return impl_ && impl_->value.isObject(); }

JsonValue JsonValue::member(const std::string& key) const {
  if (!isObject()) return JsonValue();
  const QJsonObject object = impl_->value.toObject();
  const auto it = object.constFind(QString::fromStdString(key));
  if (it == object.constEnd()) return JsonValue();
  return JsonValue(std::make_shared<const Impl>(Impl{it.value()}));
}

std::vector<std::string> JsonValue::memberNames() const {
  std::vector<std::string> names;
  if (!isObject()) return names;
  const QJsonObject object = impl_->value.toObject();
  names.reserve(static_cast<std::size_t>(object.size()));
  for (auto it = object.constBegin(); it != object.constEnd(); ++it) names.push_back(it.key().toStdString());
  return names;
}

std::string JsonValue::text() const {
  if (!impl_) return {};
  const QJsonValue& v = impl_->value;
  switch (v.type()) {
    case QJsonValue::String:
      return v.toString().toStdString();
    case QJsonValue::Bool:
      return v.toBool() ? "true" : "false";
    case QJsonValue::Double: {
      // Qt keeps integers that fit in 64 bits as integers; only the others
      // are doubles.
      const QVariant variant = v.toVariant();
      if (variant.typeId() == QMetaType::LongLong) return std::to_string(variant.toLongLong());
      return doubleText(v.toDouble());
    }
    default:
      return {};
  }
}

std::optional<std::vector<JsonValue>> JsonValue::items() const {
  if (!isArray()) return std::nullopt;
  const QJsonArray array = impl_->value.toArray();
  std::vector<JsonValue> out;
  out.reserve(static_cast<std::size_t>(array.size()));
  for (const QJsonValue& element : array) out.push_back(JsonValue(std::make_shared<const Impl>(Impl{element})));
  return out;
}

std::vector<JsonValue> JsonValue::itemsOrEmpty() const {
  auto elements = items();
  return elements ? std::move(*elements) : std::vector<JsonValue>{};
}

std::string JsonValue::toString() const {
  const QJsonValue& v = impl_ ? impl_->value : nullValue();
  if (v.isObject()) return QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString();
  // A scalar or an array: written as the element of an array, brackets cut.
  const QByteArray json = QJsonDocument(QJsonArray{v.isUndefined() ? nullValue() : v}).toJson(QJsonDocument::Compact);
  return json.mid(1, json.size() - 2).toStdString();
}
