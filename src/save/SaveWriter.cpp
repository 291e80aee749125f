/*
 * Puts save documents on disk from one background thread, so that the owner only swaps a job in
 * under a lock. A job goes from hand_over through _run to _write, and its outcome waits in answer_
 * until take_answer. The mutex guards the waiting job, the answer and the two flags. The file
 * state and the kept board JSON are used by the thread without it, so reset must come only while
 * the thread is idle.
 */
#include "save/SaveWriter.h"

#include "save/SaveFile.h"

#include <algorithm>
#include <utility>

namespace tuckery {
namespace {

// The document without the saved boards' undo histories: the progress in far fewer bytes.
std::optional<json> without_board_histories(const json& document)
{
    const json& boards = Json::get(document, "saved_boards");
    const bool any = boards.is_object() && std::any_of(boards.begin(), boards.end(), [](const json& board) {
                         const json& history = Json::get(board, "history");
                         return history.is_array() && !history.empty();
                     });
    // Without a history to drop, a second attempt would be no smaller, so the caller gets nothing
    // to retry with.
    if (!any) {
        return std::nullopt;
    }
    json lean = document;
    for (json& board : lean["saved_boards"]) {
        if (board.is_object() && board.contains("history")) {
            board["history"] = json::array();
        }
    }
    return lean;
}

}  // namespace

SaveWriter::SaveWriter(std::filesystem::path file, std::function<void()> wake)
    : file_(std::move(file)), wake_(std::move(wake))
{
}

SaveWriter::~SaveWriter()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wanted_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SaveWriter::reset(FileState state)
{
    const std::lock_guard lock(mutex_);
    state_ = std::move(state);
    answer_.reset();
}

void SaveWriter::hand_over(json document, Boards boards)
{
    // A job the new one replaces is freed once the lock is let go: the writer never waits on that.
    std::optional<Job> older;
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { _run(); });
        }
        older = std::exchange(pending_, Job{std::move(document), std::move(boards)});
    }
    wanted_.notify_one();
}

void SaveWriter::flush()
{
    std::unique_lock lock(mutex_);
    // The job leaves pending_ before its write begins, so busy_ is what keeps a flush waiting
    // through the write itself.
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

std::optional<SaveWriter::Outcome> SaveWriter::take_answer()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(answer_, std::nullopt);
}

void SaveWriter::_run()
{
    for (;;) {
        std::optional<Job> job;
        {
            std::unique_lock lock(mutex_);
            wanted_.wait(lock, [this] { return pending_ || stopping_; });
            // Stopping alone does not end the loop: a job still waiting is written first.
            if (!pending_) {
                return;
            }
            job = std::exchange(pending_, std::nullopt);
            busy_ = true;
        }
        const Outcome outcome = _write(*job);
        job.reset();
        bool first = false;
        {
            const std::lock_guard lock(mutex_);
            busy_ = false;
            // One wake serves several writes: if a failure and then a success finish before the
            // owner takes the answer, it sees only the success.
            first = !answer_;
            answer_ = outcome;
        }
        idle_.notify_all();
        if (first) {
            wake_();
        }
    }
}

SaveWriter::Outcome SaveWriter::_write(Job& job)
{
    try {
        if (state_.keep_stored) {
            const SaveFile::State stored = SaveFile::contents(file_).state;
            if (stored == SaveFile::State::unreadable) {
                return Outcome::failed;
            }
            // keep_stored stays set here, so later writes also leave the file alone until a reset.
            if (stored != SaveFile::State::missing) {
                return Outcome::readable_again;
            }
            state_.keep_stored = false;
        }
        if (state_.damaged_in_place) {
            if (!SaveFile::move_aside(file_, state_.stamp)) {
                return Outcome::failed;
            }
            // Cleared only after the move worked, so a failed move is tried again at the next
            // write.
            state_.damaged_in_place = false;
        }
        _attach(job.document, job.boards);
        // The document is about as long as last time: room for it made at once costs less than
        // growing the text step by step.
        const std::string text = Json::dump(job.document, last_text_bytes_ + last_text_bytes_ / 8 + 4096);
        // After a text of 80,000 bytes, the next one gets room for 80,000 + 10,000 + 4,096 =
        // 94,096.
        last_text_bytes_ = text.size();
        bool written = _replace(text);
        if (!written) {
            // A disk too full for a long board may still have room for the progress.
            const std::optional<json> lean = without_board_histories(job.document);
            // Also the second chance for a text over the size limit. The histories stay in
            // job.document, so _detach keeps them for later writes.
            written = lean && _replace(Json::dump(*lean));
        }
        _detach(job.document);
        return written ? Outcome::written : Outcome::failed;
    } catch (...) {
        // What was made may have gone with the document.
        made_.clear();
        return Outcome::failed;
    }
}

void SaveWriter::_attach(json& document, const Boards& boards)
{
    std::erase_if(made_, [&boards](const auto& made) { return !boards.contains(made.first); });
    json& saved = document["saved_boards"] = json::object();
    for (const auto& [mode, maker] : boards) {
        Made& made = made_[mode];
        // Compares the pointer, not the board: of three boards with one new maker, only that one
        // is made again.
        if (made.maker != maker) {
            made = {maker, (*maker)()};
        }
        saved[mode] = std::move(made.board);
    }
}

void SaveWriter::_detach(json& document)
{
    json& saved = document["saved_boards"];
    // _attach left made_ with exactly the modes in the document, so each board moved out there
    // finds its way back.
    for (auto& [mode, made] : made_) {
        made.board = std::move(saved[mode]);
    }
}

bool SaveWriter::_replace(const std::string& text)
{
    // A file the loader would refuse is no save.
    if (text.size() > SaveFile::MAX_BYTES) {
        return false;
    }
    const auto backup = state_.backup_is_the_copy ? SaveFile::Backup::leave : SaveFile::Backup::keep_previous;
    if (!SaveFile::replace(file_, text, backup)) {
        return false;
    }
    // Only a successful replacement ends the backup's protection; after a failure it is still the
    // good copy.
    state_.backup_is_the_copy = false;
    return true;
}

}  // namespace tuckery
