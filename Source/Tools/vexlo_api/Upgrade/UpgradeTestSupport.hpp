#pragma once

// Helpers shared by the upgrader's tests.

#include "TestSupport/MemoryFileIO.hpp"
#include "vexlo_api/Core/Exceptions.hpp"
#include "vexlo_api/Model/Json.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace UpgradeTest {

using namespace VexloAPI;

inline Json::Value J(const char* text)
{
    return Json::Value::parse(text);
}

inline void PutText(TestSupport::MemoryFileIO& io, const std::string& path, const std::string& text)
{
    io.Put(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

inline std::string TextOf(const TestSupport::MemoryFileIO& io, const std::string& path)
{
    const auto& bytes = io.Get(path);
    return std::string(bytes.begin(), bytes.end());
}

// An object instance as a map document holds it.
inline Json::Value MapObject(const std::string& structure, const std::string& name, Json::Value properties)
{
    return {{"name", name}, {"object_structures_type", structure}, {"properties", std::move(properties)}};
}

// A map document of the given version and game whose cameras hold the given objects, one array of
// objects per camera.
inline Json::Value MapDocument(int version, const std::string& game, const std::vector<Json::Value>& cameraObjects)
{
    Json::Value cameras = Json::Array();
    int x = 0;
    for (const Json::Value& objects : cameraObjects) {
        cameras.push_back({{"id", 0}, {"map_objects", objects}, {"name", ""}, {"x", x++}, {"y", 0}});
    }
    return {{"api_version", version},
            {"game", game},
            {"map", {{"cameras", std::move(cameras)}, {"path_bnd", "MIPATH.BND"}, {"path_id", 1}}},
            {"schema", {{"object_structures", Json::Array()}}}};
}

// Runs action and names what left it: "no exception", the library class with its payload, or the
// JSON library's error with its id, e.g. "type_error 302".
inline std::string Outcome(const std::function<void()>& action)
{
    try {
        action();
    } catch (const nlohmann::json::type_error& e) {
        return "type_error " + std::to_string(e.id);
    } catch (const nlohmann::json::exception& e) {
        return "other JSON library error " + std::to_string(e.id);
    } catch (const IOReadException& e) {
        return "IOReadException(" + e.Name() + ")";
    } catch (const InvalidGameException& e) {
        return "InvalidGameException(" + e.Name() + ")";
    } catch (const JsonKeyNotFoundException& e) {
        return "JsonKeyNotFoundException(" + e.Name() + ")";
    } catch (const InvalidJsonException&) {
        return "InvalidJsonException";
    } catch (const JsonVersionTooNew&) {
        return "JsonVersionTooNew";
    } catch (const JsonVersionTooOld&) {
        return "JsonVersionTooOld";
    } catch (const Exception&) {
        return "another library exception";
    } catch (const std::exception& e) {
        return std::string("std::exception ") + e.what();
    }
    return "no exception";
}

} // namespace UpgradeTest
