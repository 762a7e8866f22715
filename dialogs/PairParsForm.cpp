/*
 * Edits one search count in place. The Trials edit starts from the caller's int and accepts at
 * most three digits. OK hands the text to MRulesTube::ReadAttempts, which either refuses it or
 * writes the int. RunPairParsDialog runs the form on a copy of PairPars and writes it back only
 * after OK.
 */
#include "dialogs/PairParsForm.h"

#include "dialogs/RulesTube.h"
#include "model/PairPars.h"
#include "tools/Pictures.h"
#include "tools/Refusals.h"
#include "tools/Text.h"
#include "tools/TextIds.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// The laid-out sizes, in pixels; each is a minimum.
constexpr int GroupWidth = 289;
constexpr int GroupHeight = 57;
constexpr int Margin = 8;
constexpr int GroupGap = 15;  // the group to the OK button
// The edit takes up to three digits.
constexpr int AttemptsDigits = 3;
constexpr const char* AttemptsRoom = "0000";

}  // namespace

TPairParsFrm::TPairParsFrm(QWidget* owner, int* attempts, bool editable)
    : TDialogForm(owner, QStringLiteral("Tarnel Pairing Parameters")),
      TrialsGrp(new QGroupBox(QStringLiteral("Trials"), this)),
      TrialLbl(DesignedLabel("Number of searches for best pairing", "TrialLbl", TrialsGrp)),
      TrialEd(new QLineEdit(TrialsGrp)),
      OkBtn(DesignedButton("OK", "OkBtn", this)),
      attempts_(attempts) {
  TrialsGrp->setObjectName(QStringLiteral("TrialsGrp"));
  TrialsGrp->setMinimumSize(GroupWidth, GroupHeight);
  TrialEd->setObjectName(QStringLiteral("TrialEd"));
  TrialEd->setMaxLength(AttemptsDigits);
  // The validator lets through zero to three digits, so an empty box still reaches ReadAttempts at
  // OK.
  TrialEd->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), TrialEd));
  // The box is as wide as four zeros plus 16 pixels: three digits and spare room.
  TrialEd->setFixedWidth(TrialEd->fontMetrics().horizontalAdvance(QString::fromLatin1(AttemptsRoom)) +
                         2 * Margin);
  TrialEd->setText(Tools::ToAnsi(Tools::IntToStd(*attempts_)));
  TrialLbl->setBuddy(TrialEd);

  ReportFailuresAs(TextId::ModuleSettingsMUI, TextId::FunctionRules);
  connect(OkBtn, &QPushButton::clicked, this, Guarded(&TPairParsFrm::OkBtnClick));
  LayOut();
  OkBtn->setDefault(true);
  // With the group and OK disabled, closing the window is the only way out, and that makes exec()
  // give Rejected.
  if (!editable) {
    TrialsGrp->setEnabled(false);
    OkBtn->setEnabled(false);
  } else {
    TrialEd->setFocus();
    TrialEd->selectAll();
  }
}

void TPairParsFrm::LayOut() {
  auto* trials = new QHBoxLayout(TrialsGrp);
  trials->addWidget(TrialLbl, 1);
  trials->addWidget(TrialEd);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OkBtn);

  auto* body = new QVBoxLayout(this);
  body->setContentsMargins(Margin, Margin, Margin, Margin);
  body->setSpacing(GroupGap);
  body->addWidget(TrialsGrp);
  body->addLayout(buttons);
  body->setSizeConstraint(QLayout::SetFixedSize);
}

void TPairParsFrm::OkBtnClick() {
  if (Refusals::ShowIfRefused(
          RulesMaster::MRulesTube::ReadAttempts(Tools::ToStd(TrialEd->text()), *attempts_))) {
    // After a refusal, focus and selection go back to the box so the director can retype.
    TrialEd->setFocus();
    TrialEd->selectAll();
    return;
  }
  accept();
}

int RunPairParsDialog(QWidget* owner, bool editable, PairPars& pars) {
  try {
    // All work is done on a copy, so a close or a throw leaves pars untouched.
    PairPars local;
    local.Assign(pars);
    int attempts = local.StoredAttempts();
    TPairParsFrm form(owner, &attempts, editable);
    if (form.exec() != QDialog::Accepted) return PairParsResults::Closed;
    local.SetStoredAttempts(attempts);
    local.CopyTo(&pars);
    return PairParsResults::Ok;
  } catch (...) {
    return PairParsResults::Failed;
  }
}
