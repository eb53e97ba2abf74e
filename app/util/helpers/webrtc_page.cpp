// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_server.h"

namespace Tools {

// The play exchange of the media server's WebRTC interface: a receive-only offer posted as
// {api, streamurl, clientip, sdp} to http://<host>:1985/rtc/v1/play/ (1985 is the port a
// webrtc:// address without one means; a "play" query item of the stream address replaces the
// path), and the answer's sdp set as the remote description.
QByteArray webRtcPlayerPage()
{
    return QByteArrayLiteral(R"HTML(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>WebRTCPlayer</title>
<style>
  html, body { margin: 0; padding: 0; background: #000; overflow: hidden; }
  video { display: block; width: 100%; background: #000; }
</style>
</head>
<body>
<video id="player" autoplay playsinline muted></video>
<script>
(function () {
  var params = new URLSearchParams(window.location.search);
  var host = params.get('host') || '';
  var code = params.get('code') || '';
  var video = document.getElementById('player');

  function fit() { video.style.height = (window.innerHeight - 10) + 'px'; }
  window.addEventListener('resize', fit);
  fit();

  // webrtc://host[:port]/app/stream[?play=/path/] -> the play interface's address.
  function playApi(streamUrl) {
    var url = new URL(streamUrl.replace(/^webrtc:\/\//, 'http://'));
    var port = url.port || '1985';
    var path = url.searchParams.get('play') || '/rtc/v1/play/';
    return 'http://' + url.hostname + ':' + port + path;
  }

  function play(streamUrl) {
    var pc = new RTCPeerConnection(null);
    pc.addTransceiver('audio', { direction: 'recvonly' });
    pc.addTransceiver('video', { direction: 'recvonly' });
    var stream = new MediaStream();
    pc.ontrack = function (event) {
      stream.addTrack(event.track);
      video.srcObject = stream;
    };
    return pc.createOffer().then(function (offer) {
      return pc.setLocalDescription(offer).then(function () {
        var api = playApi(streamUrl);
        return fetch(api, {
          method: 'POST',
          headers: { 'Content-Type': 'application/json' },
          body: JSON.stringify({ api: api, streamurl: streamUrl, clientip: null, sdp: offer.sdp })
        });
      });
    }).then(function (response) { return response.json(); })
      .then(function (answer) {
        return pc.setRemoteDescription(new RTCSessionDescription({ type: 'answer', sdp: answer.sdp }));
      });
  }

  video.addEventListener('playing', function () { console.log('start play'); });
  play('webrtc://' + host + '/live/' + code).catch(function (error) { console.log(error); });
})();
</script>
</body>
</html>
)HTML");
}

} // namespace Tools
