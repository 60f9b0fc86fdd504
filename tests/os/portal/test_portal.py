#!/usr/bin/env python3
"""A desktop portal of the tests' own, on the private session bus named by
DBUS_SESSION_BUS_ADDRESS. It offers FileChooser.SaveFile and the GlobalShortcuts calls,
answers as the command line says, and writes every call it gets as one JSON line to the
log file. The test drives it through its own interface org.velmora.TestPortal
(Activate: a bound shortcut is pressed; Answer: the open save dialog answers now)."""

import argparse
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
OBJECT = "/org/freedesktop/portal/desktop"
UNKNOWN_METHOD = "org.freedesktop.DBus.Error.UnknownMethod"


def plain(value):
    """D-Bus values as JSON values; byte arrays as text without the closing NUL."""
    if isinstance(value, dbus.Array) and value.signature == "y":
        return bytes(value).rstrip(b"\0").decode("utf-8", "replace")
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (int, float)):
        return value
    return str(value)


class Request(dbus.service.Object):
    def __init__(self, portal, path):
        super().__init__(portal.bus, path)
        self.portal = portal
        self.path = path

    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, response, results):
        pass

    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        self.portal.log("Close", path=self.path)
        self.portal.pending_save = None


class Portal(dbus.service.Object):
    def __init__(self, bus, args):
        super().__init__(bus, OBJECT)
        self.bus = bus
        self.args = args
        self.requests = []
        self.sessions = []
        self.pending_save = None

    def log(self, call, **fields):
        with open(self.args.log, "a") as out:
            out.write(json.dumps(dict(call=call, **fields), ensure_ascii=False) + "\n")

    def request(self, sender, options):
        token = str(options.get("handle_token", "t%d" % len(self.requests)))
        path = "%s/request/%s/%s" % (OBJECT, sender[1:].replace(".", "_"), token)
        request = Request(self, path)
        self.requests.append(request)
        return request

    def answer_later(self, request, response, results):
        def send():
            request.Response(dbus.UInt32(response), dbus.Dictionary(results, signature="sv"))
            return False
        GLib.idle_add(send)

    # --- the host program registry -------------------------------------------------------
    @dbus.service.method("org.freedesktop.host.portal.Registry", in_signature="sa{sv}", out_signature="")
    def Register(self, app_id, options):
        self.log("Register", app_id=str(app_id))

    # --- FileChooser ---------------------------------------------------------------------
    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def SaveFile(self, parent_window, title, options, sender=None):
        if not self.args.file_chooser:
            raise dbus.exceptions.DBusException("no file chooser here", name=UNKNOWN_METHOD)
        self.log("SaveFile", parent_window=str(parent_window), title=str(title), options=plain(options))
        request = self.request(sender, options)
        self.pending_save = request
        if self.args.save != "wait":
            self.answer_save(self.args.save)
        return request.path

    def answer_save(self, answer):
        request, self.pending_save = self.pending_save, None
        if request is None:
            return
        if answer == "cancel":
            self.answer_later(request, 1, {})
        elif answer == "refuse":
            self.answer_later(request, 2, {})
        else:
            self.answer_later(request, 0, {"uris": dbus.Array([answer], signature="s")})

    # --- GlobalShortcuts -----------------------------------------------------------------
    @dbus.service.method("org.freedesktop.portal.GlobalShortcuts", in_signature="a{sv}", out_signature="o",
                         sender_keyword="sender")
    def CreateSession(self, options, sender=None):
        if not self.args.shortcuts:
            raise dbus.exceptions.DBusException("no global shortcuts here", name=UNKNOWN_METHOD)
        self.log("CreateSession", options=plain(options))
        request = self.request(sender, options)
        token = str(options.get("session_handle_token", "s%d" % len(self.sessions)))
        session = "%s/session/%s/%s" % (OBJECT, sender[1:].replace(".", "_"), token)
        self.sessions.append(session)
        if self.args.bind == "refuse-session":
            self.answer_later(request, 2, {})
        else:
            self.answer_later(request, 0, {"session_handle": dbus.String(session)})
        return request.path

    @dbus.service.method("org.freedesktop.portal.GlobalShortcuts", in_signature="oa(sa{sv})sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def BindShortcuts(self, session, shortcuts, parent_window, options, sender=None):
        self.log("BindShortcuts", session=str(session), shortcuts=plain(shortcuts),
                 parent_window=str(parent_window))
        request = self.request(sender, options)
        if self.args.bind == "refuse":
            self.answer_later(request, 2, {})
            return request.path
        unbound = set(self.args.leave_unbound.split(",")) if self.args.leave_unbound else set()
        bound = dbus.Array([], signature="(sa{sv})")
        for shortcut_id, info in shortcuts:
            if str(shortcut_id) in unbound:
                continue
            bound.append(dbus.Struct((shortcut_id, dbus.Dictionary(
                {"description": info.get("description", ""),
                 "trigger_description": info.get("preferred_trigger", "")}, signature="sv"))))
        self.answer_later(request, 0, {"shortcuts": bound})
        return request.path

    @dbus.service.signal("org.freedesktop.portal.GlobalShortcuts", signature="osta{sv}")
    def Activated(self, session, shortcut_id, timestamp, options):
        pass

    @dbus.service.signal("org.freedesktop.portal.GlobalShortcuts", signature="osta{sv}")
    def Deactivated(self, session, shortcut_id, timestamp, options):
        pass

    # --- the test's controls -------------------------------------------------------------
    @dbus.service.method("org.velmora.TestPortal", in_signature="s", out_signature="")
    def Activate(self, shortcut_id):
        session = self.sessions[-1] if self.sessions else OBJECT
        self.Activated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(1), dbus.Dictionary({}, signature="sv"))
        self.Deactivated(dbus.ObjectPath(session), shortcut_id, dbus.UInt64(2), dbus.Dictionary({}, signature="sv"))

    @dbus.service.method("org.velmora.TestPortal", in_signature="s", out_signature="")
    def Answer(self, answer):
        self.answer_save(str(answer))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--no-file-chooser", dest="file_chooser", action="store_false")
    parser.add_argument("--no-shortcuts", dest="shortcuts", action="store_false")
    parser.add_argument("--save", default="cancel", help="a URI, cancel, refuse or wait")
    parser.add_argument("--bind", default="bind", help="bind, refuse or refuse-session")
    parser.add_argument("--leave-unbound", default="", help="shortcut ids the user leaves unbound")
    args = parser.parse_args()
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus, args)
    name = dbus.service.BusName(SERVICE, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name, portal


if __name__ == "__main__":
    sys.exit(main())
