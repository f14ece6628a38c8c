/*
 * Keeps a request's JSON text together with its UTF-8 bytes, both set in the constructor.
 */
#include "api/http/HttpJsonContent.h"

#include <stdexcept>

namespace Kelvane::Api::Http {

HttpJsonContent::HttpJsonContent(const QString &jsonString)
{
    // Null differs from empty: QString() throws, "" passes.
    if (jsonString.isNull())
        throw std::invalid_argument("jsonString cannot be null");
    m_jsonString = jsonString;
    m_bytes = jsonString.toUtf8();
}

QByteArray HttpJsonContent::ContentType()
{
    return QByteArrayLiteral("application/json; charset=UTF-8");
}

} // namespace Kelvane::Api::Http
