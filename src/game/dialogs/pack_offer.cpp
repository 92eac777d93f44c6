/*
 * Offers the missing packs in a dialog and fetches them one after another. `callDlc` opens the
 * dialog with a shared slot, `ready` fills that slot once the `Dialog` exists, and the confirming
 * answer starts the download from it. Progress is counted in files over all the packs, and the end
 * or the first failure leaves the dialog with the matching callback.
 */
#include "game/dialogs/pack_offer.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/presentations/progress_bar.h"
#include "engine/host/host.h"
#include "game/dialogs/dialogs.h"
#include "game/services/analytics.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

using Callback = std::function<void()>;
using kivo::presentations::ProgressBar;

constexpr kivo::Size kBarSize{478, 28};
constexpr base::Seconds kFullBarPause = 0.5;

struct PackOrder {
  std::vector<std::string> packIds;
  std::string from;
  Callback onConfirm;
  Callback onCancel;
};

/// The dialog from the moment DOWNLOAD is pressed. It closes the dialog when it is through.
class PackDownload {
 public:
  PackDownload(const DialogEnvironment& environment, Dialog& dialog, PackOrder order)
      : environment_(environment), dialog_(dialog), order_(std::move(order)) {
    for (const std::string& id : order_.packIds) total_ += fileCount(id);
  }

  void start() {
    report("Touch Button");
    const kivo::Layout& layout = dialog_.layout();
    layout.hide("layer_btskip");
    layout.hide("layer_menu_download");
    layout.show("layer8_downframe");
    // The length is at least 1, so packs without files do not give a bar of length zero.
    bar_ = layout.node("img_download")
               .add<ProgressBar>(ProgressBar::Options{
                   .length = static_cast<double>(std::max(total_, 1)),
                   .size = kBarSize,
                   .texture = dialog_.engine().host().resources().texture("res://ani/ui/ui_tutoriatip_downxp.png")});
    downloadPack(0);
  }

 private:
  [[nodiscard]] int fileCount(const std::string& packId) const {
    return static_cast<int>(environment_.packs.getFileList(packId).size());
  }

  // Each further pack starts from the callback of the one before, and an index equal to the count
  // ends the chain. A failure ends it too, and the packs after it are not requested.
  void downloadPack(std::size_t index) {
    if (index == order_.packIds.size()) return finish();
    const std::string& id = order_.packIds[index];
    // Fixed before the download moves `done_`. With packs of 3 and 2 files, the first ends at 3
    // even if one file was here and just 2 were reported, and the second ends at 5.
    const int doneAfterwards = done_ + fileCount(id);
    const auto onPackDone = [this, index, doneAfterwards](const UpdateError& error) {
      if (error) return dialog_.leave(order_.onCancel);
      // Files that were here already have not been reported.
      showProgress(doneAfterwards);
      downloadPack(index + 1);
    };
    // Both callbacks use `this` and the dialog, so they are guarded by the dialog's agent and do
    // not run once it has ended.
    const base::Agent& agent = dialog_.agent();
    environment_.packs.download(id, agent.guard(onPackDone), {},
                                agent.guard([this](const std::string&) { showProgress(done_ + 1); }));
  }

  void showProgress(int done) {
    done_ = done;
    bar_->setValue(done_);
    dialog_.layout().write("txt_layer8_loading", fmt::format("loading {}/{}", done_, total_), "mid");
  }

  void finish() {
    dialog_.agent().setTimeout(kFullBarPause, [this] {
      report("DLC Complete");
      dialog_.leave(order_.onConfirm);
    });
  }

  void report(std::string_view action) const {
    if (!order_.from.empty()) environment_.analytics.sendEvent("DLC", action, order_.from, "0");
  }

  const DialogEnvironment& environment_;
  Dialog& dialog_;
  PackOrder order_;
  kivo::NodeWith<ProgressBar> bar_;
  int done_ = 0;
  int total_ = 0;
};

// An empty callback stays empty, since `callDlc` tests for one before calling it and a guarded
// wrapper could hide that there is nothing inside.
Callback guarded(const base::Agent& agent, Callback callback) {
  return callback ? agent.guard(std::move(callback)) : Callback();
}

}  // namespace

void callDlc(Dialogs& dialogs, const base::Agent& agent, Callback onConfirm, Callback onCancel, std::string from) {
  const DialogEnvironment& environment = dialogs.environment();
  const PackOrder order{environment.packs.missingOffers(), std::move(from), guarded(agent, std::move(onConfirm)),
                        guarded(agent, std::move(onCancel))};
  if (order.packIds.empty()) {
    if (order.onConfirm) order.onConfirm();
    return;
  }

  // The two lambdas below share this slot. It is empty until `ready` runs, and `waitOk`
  // dereferences it, so it relies on `ready` having come first.
  const auto download = std::make_shared<std::optional<PackDownload>>();
  dialogs.open(
      {.id = DialogId::PackDownload,
       .ready = [&environment, download, order](Dialog& dialog) { download->emplace(environment, dialog, order); },
       .cancel = order.onCancel,
       .waitOk = [download](const DialogAnswer&) { (*download)->start(); }});
}

}  // namespace rozu
