#pragma once
// The one thread that puts the save document on disk, so that no change waits for the disk.
// Documents are written in the order they are handed over and, of several waiting, only the
// newest. What the newest write came to is kept until the owner takes it on its own thread.

#include "core/Json.h"

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tuckery {

class SaveWriter {
public:
    // A saved board, made into JSON where it is needed: here for the file, by the owner when a
    // board is loaded. Shared between the two, never copied; it must be safe to call from
    // either thread.
    using BoardMaker = std::function<json()>;
    using Boards = std::map<std::string, std::shared_ptr<const BoardMaker>, std::less<>>;

    // The save on disk as the load left it.
    struct FileState {
        bool keep_stored = false;         // it could not be read: never write over it while it stays so
        bool damaged_in_place = false;    // it is damaged and still to be moved aside, under stamp
        bool backup_is_the_copy = false;  // it is damaged and the backup is the good copy: keep that
        std::string stamp;
    };

    enum class Outcome {
        written,
        failed,          // the file on disk is as it was
        readable_again,  // the save that could not be read can be now: nothing written over it
    };

    // wake runs on the writer's thread whenever an answer comes to wait for the owner.
    SaveWriter(std::filesystem::path file, std::function<void()> wake);
    // Writes what is waiting, then ends the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // How the file stands; only while nothing is waiting (after a flush). Drops any answer.
    void reset(FileState state);
    // The document without its saved boards, and the boards; returns at once.
    void hand_over(json document, Boards boards);
    // Returns once everything handed over is written or has failed.
    void flush();
    // What the newest write finished since the last take came to.
    std::optional<Outcome> take_answer();

private:
    struct Job {
        json document;
        Boards boards;
    };
    // A board's JSON as last made, kept while the same board is handed over again.
    struct Made {
        std::shared_ptr<const BoardMaker> maker;
        json board;
    };

    void _run();
    Outcome _write(Job& job);
    // Puts the boards into the document, from what was made before where they are the same.
    void _attach(json& document, const Boards& boards);
    void _detach(json& document);
    bool _replace(const std::string& text);

    const std::filesystem::path file_;
    const std::function<void()> wake_;

    std::mutex mutex_;
    std::condition_variable wanted_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    std::optional<Outcome> answer_;
    bool busy_ = false;
    bool stopping_ = false;

    // The writer's own, once the thread runs.
    FileState state_;
    std::map<std::string, Made, std::less<>> made_;
    std::size_t last_text_bytes_ = 0;

    std::thread thread_;  // started by the first hand-over
};

}  // namespace tuckery
