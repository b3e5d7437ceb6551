	// The slider's scripts are fetched once the first slide's picture has arrived (3 s at most), so
	// that on a slow connection they do not share it with the picture the page already shows. A
	// visit that links to a slide ("#3") is marked for the style sheet and fetches them at once.
	function zelSliderStart(start) {
		var requested = false;
		if (/^#\d+$/.test(location.hash)) document.documentElement.setAttribute('data-zel-linked', '');
		function request() {
			if (requested) return;
			requested = true;
			['js/jquery.min.js', 'js/jquery.zelslider.min.js'].forEach(function (src, i, all) {
				var script = document.createElement('script');
				script.src = src;
				script.async = false;
				if (i === all.length - 1) script.onload = start;
				document.head.appendChild(script);
			});
		}
		document.addEventListener('DOMContentLoaded', function () {
			var picture = document.querySelector('.zq_slides img');
			if (!picture || picture.complete || getComputedStyle(picture).visibility !== 'visible') return request();
			picture.addEventListener('load', request);
			picture.addEventListener('error', request);
			setTimeout(request, 3000);
		});
	}
