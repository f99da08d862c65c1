#pragma once
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "DataEditors/Core/Json.h"
#include "platform/core/Resources.h"

// A table of records keyed by id, in file order.
template <class T>
using RecordTable = nlohmann::ordered_map<std::string, std::shared_ptr<T>>;

template <class T = void>
class JsonAsset;

// Base of every record: its id, the load hook and reading whole tables.
template <>
class JsonAsset<void> {
public:
    std::optional<std::string> ID;

    virtual ~JsonAsset() = default;
    // Called on each record once its table has been read, possibly on several records at once.
    virtual void OnLoad() {}

    static constexpr auto JsonMembers() { return std::tuple{member("ID", &JsonAsset::ID)}; }

    // The records of the text resource "Data/" + path; empty when it does not exist.
    template <class T>
    static RecordTable<T> GetAll(std::string_view path);
    template <class T>
    static RecordTable<T> GetAll() {
        return GetAll<T>(T::TypeName);
    }
    // The records of a table text. A text that is not one JSON object raises JsonReadError.
    // When some record does not fit its type, the records are read one by one: the misfits are
    // logged and left out, and the table read that way is written to the log.
    template <class T>
    static RecordTable<T> GetAllFromText(std::string_view text);

protected:
    JsonAsset() = default;
    JsonAsset(const JsonAsset&) = default;
    JsonAsset& operator=(const JsonAsset&) = default;

    // step(i) for every i below count, on worker threads when parallel; returns when all are done.
    static void ForEachRecord(std::size_t count, bool parallel, const std::function<void(std::size_t)>& step);
    static void LogSkipped(std::string_view type, std::string_view key, std::string_view reason);
    static void LogIdTaken(std::string_view type, std::string_view name, std::string_view id, std::string_view key);

private:
    template <class T>
    static RecordTable<T> ReadRecordByRecord(const JsonTree& root);
};

// The process-wide table of record type T, loaded from "Data/" + T::TypeName on first use.
template <class T>
class JsonAsset : public JsonAsset<> {
public:
    // Null until the table is loaded; once stored, the table itself never changes.
    static inline std::shared_ptr<const RecordTable<T>> Dic;

    std::optional<std::string> Name;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(JsonAsset<>::JsonMembers(), std::tuple{member("Name", &JsonAsset::Name)});
    }

    // A record made from one JSON object tree; null for a null tree.
    virtual std::shared_ptr<T> Parse(const JsonTree& job) const { return ReadRecord(job); }
    static std::shared_ptr<T> ReadRecord(const JsonTree& job) {
        if (job.is_null()) return nullptr;
        auto record = std::make_shared<T>();
        Json::Read(job, *record);
        return record;
    }

    // The record of that id, or nullptr; loads the table first when it is not loaded.
    static std::shared_ptr<T> Get(const std::string& id) {
        if (!Dic) Load(true);
        return Find(id);
    }

    static void Load(bool parallel) { Load(T::TypeName, parallel); }
    // Reads "Data/" + path and replaces the table. A missing resource gives an empty table; a
    // text that is not a table raises JsonReadError and leaves the table as it was.
    static void Load(std::string_view path, bool parallel) { Store(GetAll<T>(path), parallel); }
    // As Load, from a table text instead of a resource.
    static void LoadFromText(std::string_view text, bool parallel) { Store(GetAllFromText<T>(text), parallel); }

    // Back to not loaded, so that the next Get reads the resource again. The game never
    // unloads a table; tests and tools that change the resources do.
    static void Unload() { Dic.reset(); }

    // True when the record is kept under a key other than its ID.
    static bool Check(const typename RecordTable<T>::value_type& item) { return item.first != item.second->ID; }

    // A reference to a record of T's table by id; written as {"ID": ...} only.
    class Link {
    public:
        std::optional<std::string> ID;

        // The linked record, or nullptr; never loads the table.
        std::shared_ptr<T> Value() const {
            if (!ID || ID->empty() || !Dic) return nullptr;
            return Find(*ID);
        }

        static constexpr auto JsonMembers() { return std::tuple{member("ID", &Link::ID)}; }
    };

private:
    static std::shared_ptr<T> Find(const std::string& id) {
        auto found = Dic->find(id);
        return found == Dic->end() ? nullptr : found->second;
    }
    // Leaves out records that are null or carry no ID, runs the per-record step, moves records
    // to their IDs in table order, and only then publishes the table.
    static void Store(RecordTable<T> read, bool parallel);
    static void MoveToId(RecordTable<T>& table, const std::string& key, const std::shared_ptr<T>& record);
};

template <class T>
RecordTable<T> JsonAsset<>::GetAll(std::string_view path) {
    auto text = platform::Resources::text("Data/" + std::string(path));
    return text ? GetAllFromText<T>(*text) : RecordTable<T>{};
}

template <class T>
RecordTable<T> JsonAsset<>::GetAllFromText(std::string_view text) {
    JsonTree root;
    try {
        root = Json::Parse(text);
        if (!root.is_object())
            throw JsonReadError("", "expected an object of records, got " + std::string(root.type_name()));
    } catch (const JsonReadError& e) {
        throw e.Within(T::TypeName);
    }
    try {
        RecordTable<T> table;
        for (const auto& [key, job] : root.items()) table[key] = JsonAsset<T>::ReadRecord(job);
        return table;
    } catch (const JsonReadError&) {
        return ReadRecordByRecord<T>(root);
    }
}

template <class T>
RecordTable<T> JsonAsset<>::ReadRecordByRecord(const JsonTree& root) {
    std::vector<std::pair<std::string, const JsonTree*>> jobs;
    for (const auto& [key, job] : root.items()) jobs.emplace_back(key, &job);

    // Each worker fills only its own slot, so the outcome keeps the file order.
    std::vector<std::shared_ptr<T>> records(jobs.size());
    std::vector<std::string> problems(jobs.size());
    const T reader;
    ForEachRecord(jobs.size(), true, [&](std::size_t i) {
        try {
            records[i] = reader.Parse(*jobs[i].second);
        } catch (const JsonReadError& e) {
            problems[i] = e.what();
        }
    });

    RecordTable<T> table;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (problems[i].empty()) table[jobs[i].first] = records[i];
        else LogSkipped(T::TypeName, jobs[i].first, problems[i]);
    }
    Json::Log(table);
    return table;
}

template <class T>
void JsonAsset<T>::Store(RecordTable<T> read, bool parallel) {
    RecordTable<T> table;
    for (auto& [key, record] : read) {
        if (!record) LogSkipped(T::TypeName, key, "null");
        else if (!record->ID) LogSkipped(T::TypeName, key, "no ID");
        else table.emplace(key, std::move(record));
    }

    std::vector<std::size_t> moving;
    std::mutex movingLock;
    ForEachRecord(table.size(), parallel, [&](std::size_t i) {
        auto& item = table.begin()[i];
        item.second->OnLoad();
        if (Check(item)) {
            std::lock_guard lock(movingLock);
            moving.push_back(i);
        }
    });
    // Workers finish in any order; moving in table order keeps the outcome the same every time.
    std::sort(moving.begin(), moving.end());
    std::vector<std::pair<std::string, std::shared_ptr<T>>> toMove;
    for (auto i : moving) toMove.emplace_back(table.begin()[i].first, table.begin()[i].second);
    for (const auto& [key, record] : toMove) MoveToId(table, key, record);

    Dic = std::make_shared<const RecordTable<T>>(std::move(table));
}

template <class T>
void JsonAsset<T>::MoveToId(RecordTable<T>& table, const std::string& key, const std::shared_ptr<T>& record) {
    const std::string& id = *record->ID;
    if (table.find(id) != table.end()) {
        LogIdTaken(T::TypeName, record->Name.value_or(""), id, key);
        return;
    }
    table.emplace(id, std::shared_ptr<T>(record));
    table.erase(key);
}
