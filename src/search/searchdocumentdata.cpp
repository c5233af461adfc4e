#include "search/searchdocumentdata.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace quelvarium {

QByteArray encodeSearchDocument(const WalkOpening &opening, const QString &key, const QString &text)
{
    const QJsonObject object{
        {QStringLiteral("key"), key},
        {QStringLiteral("via"), int(opening.via)},
        {QStringLiteral("title"), opening.title},
        {QStringLiteral("view"), int(opening.view)},
        {QStringLiteral("photo"), opening.photo},
        {QStringLiteral("control"), opening.control},
        {QStringLiteral("index"), opening.index},
        {QStringLiteral("tab"), opening.tab},
        {QStringLiteral("caption"), opening.windowTitle},
        {QStringLiteral("place"), opening.place},
        {QStringLiteral("text"), text},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

SearchDocumentData decodeSearchDocument(const QByteArray &data)
{
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    SearchDocumentData document;
    document.key = object.value(QStringLiteral("key")).toString();
    document.text = object.value(QStringLiteral("text")).toString();
    WalkOpening &opening = document.opening;
    opening.via = WalkOpening::Via(object.value(QStringLiteral("via")).toInt());
    opening.title = object.value(QStringLiteral("title")).toString();
    opening.view = YearTextView(object.value(QStringLiteral("view")).toInt());
    opening.photo = object.value(QStringLiteral("photo")).toString();
    opening.control = object.value(QStringLiteral("control")).toString();
    opening.index = object.value(QStringLiteral("index")).toInt(-1);
    opening.tab = object.value(QStringLiteral("tab")).toInt(-1);
    opening.windowTitle = object.value(QStringLiteral("caption")).toString();
    opening.place = object.value(QStringLiteral("place")).toString();
    return document;
}

} // namespace quelvarium
