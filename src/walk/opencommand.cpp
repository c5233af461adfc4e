#include "walk/opencommand.h"

#include "catalog/yearbuttons.h"

namespace quelvarium {

QJsonObject openCommandToJson(const OpenCommand &command)
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), int(command.kind));
    object.insert(QStringLiteral("title"), command.title);
    object.insert(QStringLiteral("yearButton"), command.yearButton);
    object.insert(QStringLiteral("entry"), command.entry);
    object.insert(QStringLiteral("entryIndex"), command.entryIndex);
    object.insert(QStringLiteral("button"), int(command.button));
    object.insert(QStringLiteral("photo"), command.photo);
    return object;
}

OpenCommand openCommandFromJson(const QJsonObject &object)
{
    OpenCommand command;
    const int kind = object.value(QStringLiteral("kind")).toInt();
    // A kind this program does not know opens nothing rather than something else.
    command.kind = kind >= int(OpenCommand::Kind::None) && kind <= int(OpenCommand::Kind::Videos)
                       ? OpenCommand::Kind(kind)
                       : OpenCommand::Kind::None;
    command.title = object.value(QStringLiteral("title")).toString();
    // The index is read back from the cache: a button that does not exist is no button, never an index
    // past the main window's row.
    const int yearButton = object.value(QStringLiteral("yearButton")).toInt();
    command.yearButton = yearButton >= 1 && yearButton <= YearButtonCount ? yearButton : 0;
    command.entry = object.value(QStringLiteral("entry")).toString();
    command.entryIndex = object.value(QStringLiteral("entryIndex")).toInt(-1);
    const int button = object.value(QStringLiteral("button")).toInt();
    command.button = button >= 0 && button < ViewButtonCount ? ViewButton(button) : ViewButton::Desc;
    command.photo = object.value(QStringLiteral("photo")).toString();
    return command;
}

} // namespace quelvarium
