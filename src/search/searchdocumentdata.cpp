/*
 * Converts a document's opening to and from compact JSON for the index's opening slot, and derives
 * the document's own lookup term from its key.
 */
#include "search/searchdocumentdata.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace quelvarium {

QByteArray encodeSearchDocument(const WalkOpening &opening)
{
    // The JSON key "caption" carries windowTitle; decodeSearchDocument reads the same four names
    // back.
    const QJsonObject object{
        {QStringLiteral("command"), openCommandToJson(opening.command)},
        {QStringLiteral("tab"), opening.tab},
        {QStringLiteral("caption"), opening.windowTitle},
        {QStringLiteral("place"), opening.place},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

SearchDocumentData decodeSearchDocument(const QByteArray &data, const QString &key)
{
    // Data that is not a JSON object gives an empty object, so the opening decodes with tab -1,
    // empty strings and a command read from an empty object.
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    SearchDocumentData document;
    document.key = key;
    WalkOpening &opening = document.opening;
    opening.command = openCommandFromJson(object.value(QStringLiteral("command")).toObject());
    opening.tab = object.value(QStringLiteral("tab")).toInt(-1);
    opening.windowTitle = object.value(QStringLiteral("caption")).toString();
    opening.place = object.value(QStringLiteral("place")).toString();
    return document;
}

std::string searchUniqueTerm(const QString &key)
{
    // "Q" followed by 40 hex digits of the SHA-1, so the term is 41 characters whether the key is
    // 5 characters long or 500.
    return "Q" + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

} // namespace quelvarium
