#include "printing/FontFaces.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRegularExpression>

#include <fontconfig/fontconfig.h>

namespace FontFaces {

namespace {

// The families the font configuration puts in the place of name as the
// same face, in its order of preference. After substitution the name comes
// first; the families bound as firmly as the name are its aliases, those
// bound weakly only the generic fall-backs of its kind.
QStringList SameFaces(const QString& name) {
  QStringList faces;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return faces;
  const QByteArray utf8 = name.toUtf8();
  if (FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData())) != 0 &&
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern) != 0) {
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 1; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
      if (binding != FcValueBindingWeak && value.type == FcTypeString)
        faces << QString::fromUtf8(reinterpret_cast<const char*>(value.u.s));
    }
  }
  FcPatternDestroy(pattern);
  return faces;
}

// Every family name that the font configuration has a face of.
QStringList ConfiguredFamilies() {
  QStringList families;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* faces = pattern != nullptr && wanted != nullptr ? FcFontList(nullptr, pattern, wanted) : nullptr;
  if (faces != nullptr) {
    for (int i = 0; i < faces->nfont; ++i) {
      FcChar8* family = nullptr;
      for (int n = 0; FcPatternGetString(faces->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
        families << QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    FcFontSetDestroy(faces);
  }
  if (wanted != nullptr) FcObjectSetDestroy(wanted);
  if (pattern != nullptr) FcPatternDestroy(pattern);
  return families;
}

// The family of families that is name, case aside; empty when none is.
QString Listed(const QStringList& families, const QString& name) {
  for (const QString& family : families)
    if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
  return {};
}

}  // namespace

QStringList PlainFamilies(const QStringList& families, const QStringList& installed) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
  QStringList plain;
  for (QString family : families) {
    family.remove(foundry);
    if (!family.isEmpty() && Listed(plain, family).isEmpty() && !Listed(installed, family).isEmpty())
      plain << family;
  }
  return plain;
}

QStringList Families() {
  return PlainFamilies(QFontDatabase::families(QFontDatabase::Latin), ConfiguredFamilies());
}

QString InstalledFamily(const QString& name) {
  if (name.trimmed().isEmpty()) return {};
  const QStringList families = Families();
  if (QString family = Listed(families, name); !family.isEmpty()) return family;
  for (const QString& alias : SameFaces(name))
    if (QString family = Listed(families, alias); !family.isEmpty()) return family;
  return {};
}

}  // namespace FontFaces
