/*
 * Reads whole files from Qt's embedded resources, telling a path with no file from a file that
 * will not open.
 */
#include "ui/QtResourceStore.h"

#include <QFile>
#include <QFileInfo>

namespace tuckery {
namespace {

QString embedded(const std::string& path) { return QStringLiteral(":/") + QString::fromStdString(path); }

}  // namespace

bool QtResourceStore::exists(const std::string& path) const { return QFileInfo(embedded(path)).isFile(); }

ResourceStore::Read QtResourceStore::read(const std::string& path) const
{
    QFile file(embedded(path));
    // A directory is turned away here too, as Missing; an empty file passes and gives Ok with no
    // bytes.
    if (!QFileInfo(file).isFile()) {
        return {ResourceStore::Status::Missing, {}};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {ResourceStore::Status::Unreadable, {}};
    }
    const QByteArray bytes = file.readAll();
    return {ResourceStore::Status::Ok, bytes.toStdString()};
}

}  // namespace tuckery
