#!/usr/bin/env python3
"""A stand-in of the SCPC bureau's web service for the demo, on this computer only.

Listens on 127.0.0.1 (a free port unless --port is given), prints the port it took on its
first line of output, and answers GET /cgi-bin/spcnweb with a page that shows the query it
received (the password masked). It is ours: no bureau is reached, nothing is stored.
"""
import argparse
import html
import http.server
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        address = urllib.parse.urlsplit(self.path)
        if address.path != "/cgi-bin/spcnweb":
            self.send_error(404, "Não encontrado")
            return
        rows = []
        # The address carries the query as the suite encodes it: Windows-1252 bytes.
        for key, value in urllib.parse.parse_qsl(address.query, keep_blank_values=True,
                                                 encoding="cp1252", errors="replace"):
            if key == "HTML_SENHA" and value:
                value = "*" * len(value)
            rows.append("<tr><td>%s</td><td>%s</td></tr>" % (html.escape(key), html.escape(value)))
        page = ("<html><head><meta charset='utf-8'><title>SCPC (demonstração)</title></head>"
                "<body style='font-family:sans-serif'>"
                "<h2>Consulta recebida pelo SCPC de demonstração</h2>"
                "<p>Este servidor local faz o papel do birô de crédito: nenhuma consulta real "
                "foi feita.</p><table border='1' cellpadding='4'>%s</table></body></html>"
                % "".join(rows)).encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def log_message(self, format, *args):
        # The request line carries the password: nothing is logged.
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0)
    port = parser.parse_args().port
    server = http.server.HTTPServer(("127.0.0.1", port), Handler)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    sys.exit(main())
