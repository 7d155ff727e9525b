// host/notify/fake_notification_server.cc
//
// A stand-in desktop notification server for tests. It owns
// org.freedesktop.Notifications on the session bus, answers
// GetServerInformation, GetCapabilities, Notify and CloseNotification, and
// writes to standard output:
//   "ready"                                     once it owns the name;
//   {"app":...,"summary":...,"body":...}        one JSON line per Notify,
//                                               written before the reply.
// Capabilities are "body" only, or "body" and "body-markup" when started
// with --markup. It exits when it loses the name or the bus.
#include <gio/gio.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

namespace {

constexpr char kBusName[] = "org.freedesktop.Notifications";
constexpr char kObjectPath[] = "/org/freedesktop/Notifications";

constexpr char kInterfaceXml[] = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetServerInformation">
      <arg type="s" name="name" direction="out"/>
      <arg type="s" name="vendor" direction="out"/>
      <arg type="s" name="version" direction="out"/>
      <arg type="s" name="spec_version" direction="out"/>
    </method>
    <method name="GetCapabilities">
      <arg type="as" name="capabilities" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" name="app_name" direction="in"/>
      <arg type="u" name="replaces_id" direction="in"/>
      <arg type="s" name="app_icon" direction="in"/>
      <arg type="s" name="summary" direction="in"/>
      <arg type="s" name="body" direction="in"/>
      <arg type="as" name="actions" direction="in"/>
      <arg type="a{sv}" name="hints" direction="in"/>
      <arg type="i" name="expire_timeout" direction="in"/>
      <arg type="u" name="id" direction="out"/>
    </method>
    <method name="CloseNotification">
      <arg type="u" name="id" direction="in"/>
    </method>
  </interface>
</node>)";

struct Server {
  bool markup = false;
  guint32 lastId = 0;
  GMainLoop* loop = nullptr;
};

void writeLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                  GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto* server = static_cast<Server*>(data);
  if (std::strcmp(method, "GetServerInformation") == 0) {
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(ssss)", "fake", "wrenfield-tests", "1.0", "1.2"));
  } else if (std::strcmp(method, "GetCapabilities") == 0) {
    GVariantBuilder caps;
    g_variant_builder_init(&caps, G_VARIANT_TYPE("as"));
    g_variant_builder_add(&caps, "s", "body");
    if (server->markup) g_variant_builder_add(&caps, "s", "body-markup");
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &caps));
  } else if (std::strcmp(method, "Notify") == 0) {
    const gchar* app = nullptr;
    const gchar* summary = nullptr;
    const gchar* body = nullptr;
    g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, nullptr, nullptr, &summary, &body, nullptr,
                  nullptr, nullptr);
    writeLine(nlohmann::json{{"app", app}, {"summary", summary}, {"body", body}}.dump());
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", ++server->lastId));
  } else {
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }
}

const GDBusInterfaceVTable kVTable = {onMethodCall, nullptr, nullptr, {}};

void onBusAcquired(GDBusConnection* connection, const gchar*, gpointer data) {
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
  g_dbus_connection_register_object(connection, kObjectPath, node->interfaces[0], &kVTable, data, nullptr,
                                    nullptr);
  g_dbus_node_info_unref(node);
}

void onNameAcquired(GDBusConnection*, const gchar*, gpointer) { writeLine("ready"); }

void onNameLost(GDBusConnection*, const gchar*, gpointer data) {
  g_main_loop_quit(static_cast<Server*>(data)->loop);
}

}  // namespace

int main(int argc, char** argv) {
  Server server;
  server.markup = argc > 1 && std::strcmp(argv[1], "--markup") == 0;
  server.loop = g_main_loop_new(nullptr, FALSE);
  const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, kBusName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                                     onBusAcquired, onNameAcquired, onNameLost, &server, nullptr);
  g_main_loop_run(server.loop);
  g_bus_unown_name(owner);
  g_main_loop_unref(server.loop);
  return 1;  // only a lost name or bus ends the loop
}
