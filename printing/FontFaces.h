#pragma once
// The printing faces as this machine has them. The printouts are laid out
// for the widths of the standard faces ("Arial", else "Times New Roman"),
// which a machine may have under another name only: the system's font
// configuration binds such a name to families made with the same widths
// (Liberation Sans for Arial, Liberation Serif for Times New Roman), and a
// printout asked for the name prints in the first of those installed.

#include <QString>
#include <QStringList>

namespace FontFaces {

// families with a foundry suffix dropped ("Nimbus Sans [urw]" is "Nimbus
// Sans") and each family once, case aside, in the order first met; only
// those of installed, the families that have a face of their own.
QStringList PlainFamilies(const QStringList& families, const QStringList& installed);

// The font database's families of Latin script, each once: Qt lists a
// family made by several foundries once per foundry, and it prints the
// same under its plain name. Qt's generic names ("Sans Serif", "Serif",
// "Monospace") are left out: they are no face, and Qt prints them in
// whatever face it picks for them.
QStringList Families();

// The installed family that prints name: name itself, spelt as Families()
// spells it, when installed; else the first installed family that the
// font configuration binds to name as the same face (a metric alias, never
// a mere look-alike such as any sans serif); else empty.
QString InstalledFamily(const QString& name);

}  // namespace FontFaces
