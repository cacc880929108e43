/*! pptx engine: pptxgenjs 4.0.1 and jszip 3.10.1 in one ES module
 * A single-file build made by tools/skill_engines/build.sh with esbuild from the
 * npm packages below, at the versions shown. JSZip is used under the MIT licence
 * (it is offered under MIT or GPL-3.0). The licence notices of every package
 * in this file follow.
 *
 * core-util-is 1.0.3 (MIT)
 *
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * immediate 3.0.6 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, Domenic Denicola, Brian Cavalier
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * inherits 2.0.4 (ISC)
 *
 * The ISC License
 *
 * Copyright (c) Isaac Z. Schlueter
 *
 * Permission to use, copy, modify, and/or distribute this software for any
 * purpose with or without fee is hereby granted, provided that the above
 * copyright notice and this permission notice appear in all copies.
 *
 * THE SOFTWARE IS PROVIDED "AS IS" AND THE AUTHOR DISCLAIMS ALL WARRANTIES WITH
 * REGARD TO THIS SOFTWARE INCLUDING ALL IMPLIED WARRANTIES OF MERCHANTABILITY AND
 * FITNESS. IN NO EVENT SHALL THE AUTHOR BE LIABLE FOR ANY SPECIAL, DIRECT,
 * INDIRECT, OR CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM
 * LOSS OF USE, DATA OR PROFITS, WHETHER IN AN ACTION OF CONTRACT, NEGLIGENCE OR
 * OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH THE USE OR
 * PERFORMANCE OF THIS SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * isarray 1.0.0 (MIT)
 *
 * (MIT)
 *
 * Copyright (c) 2013 Julian Gruber <julian@juliangruber.com>
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of
 * this software and associated documentation files (the "Software"), to deal in
 * the Software without restriction, including without limitation the rights to
 * use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies
 * of the Software, and to permit persons to whom the Software is furnished to do
 * so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * jszip 3.10.1 ((MIT OR GPL-3.0-or-later))
 *
 * JSZip is dual licensed. At your choice you may use it under the MIT license *or* the GPLv3
 * license.
 *
 * The MIT License
 * ===============
 *
 * Copyright (c) 2009-2016 Stuart Knightley, David Duponchel, Franz Buchinger, António Afonso
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 *
 * GPL version 3
 * =============
 *
 *                     GNU GENERAL PUBLIC LICENSE
 *                        Version 3, 29 June 2007
 *
 *  Copyright (C) 2007 Free Software Foundation, Inc. <http://fsf.org/>
 *  Everyone is permitted to copy and distribute verbatim copies
 *  of this license document, but changing it is not allowed.
 *
 *                             Preamble
 *
 *   The GNU General Public License is a free, copyleft license for
 * software and other kinds of works.
 *
 *   The licenses for most software and other practical works are designed
 * to take away your freedom to share and change the works.  By contrast,
 * the GNU General Public License is intended to guarantee your freedom to
 * share and change all versions of a program--to make sure it remains free
 * software for all its users.  We, the Free Software Foundation, use the
 * GNU General Public License for most of our software; it applies also to
 * any other work released this way by its authors.  You can apply it to
 * your programs, too.
 *
 *   When we speak of free software, we are referring to freedom, not
 * price.  Our General Public Licenses are designed to make sure that you
 * have the freedom to distribute copies of free software (and charge for
 * them if you wish), that you receive source code or can get it if you
 * want it, that you can change the software or use pieces of it in new
 * free programs, and that you know you can do these things.
 *
 *   To protect your rights, we need to prevent others from denying you
 * these rights or asking you to surrender the rights.  Therefore, you have
 * certain responsibilities if you distribute copies of the software, or if
 * you modify it: responsibilities to respect the freedom of others.
 *
 *   For example, if you distribute copies of such a program, whether
 * gratis or for a fee, you must pass on to the recipients the same
 * freedoms that you received.  You must make sure that they, too, receive
 * or can get the source code.  And you must show them these terms so they
 * know their rights.
 *
 *   Developers that use the GNU GPL protect your rights with two steps:
 * (1) assert copyright on the software, and (2) offer you this License
 * giving you legal permission to copy, distribute and/or modify it.
 *
 *   For the developers' and authors' protection, the GPL clearly explains
 * that there is no warranty for this free software.  For both users' and
 * authors' sake, the GPL requires that modified versions be marked as
 * changed, so that their problems will not be attributed erroneously to
 * authors of previous versions.
 *
 *   Some devices are designed to deny users access to install or run
 * modified versions of the software inside them, although the manufacturer
 * can do so.  This is fundamentally incompatible with the aim of
 * protecting users' freedom to change the software.  The systematic
 * pattern of such abuse occurs in the area of products for individuals to
 * use, which is precisely where it is most unacceptable.  Therefore, we
 * have designed this version of the GPL to prohibit the practice for those
 * products.  If such problems arise substantially in other domains, we
 * stand ready to extend this provision to those domains in future versions
 * of the GPL, as needed to protect the freedom of users.
 *
 *   Finally, every program is threatened constantly by software patents.
 * States should not allow patents to restrict development and use of
 * software on general-purpose computers, but in those that do, we wish to
 * avoid the special danger that patents applied to a free program could
 * make it effectively proprietary.  To prevent this, the GPL assures that
 * patents cannot be used to render the program non-free.
 *
 *   The precise terms and conditions for copying, distribution and
 * modification follow.
 *
 *                        TERMS AND CONDITIONS
 *
 *   0. Definitions.
 *
 *   "This License" refers to version 3 of the GNU General Public License.
 *
 *   "Copyright" also means copyright-like laws that apply to other kinds of
 * works, such as semiconductor masks.
 *
 *   "The Program" refers to any copyrightable work licensed under this
 * License.  Each licensee is addressed as "you".  "Licensees" and
 * "recipients" may be individuals or organizations.
 *
 *   To "modify" a work means to copy from or adapt all or part of the work
 * in a fashion requiring copyright permission, other than the making of an
 * exact copy.  The resulting work is called a "modified version" of the
 * earlier work or a work "based on" the earlier work.
 *
 *   A "covered work" means either the unmodified Program or a work based
 * on the Program.
 *
 *   To "propagate" a work means to do anything with it that, without
 * permission, would make you directly or secondarily liable for
 * infringement under applicable copyright law, except executing it on a
 * computer or modifying a private copy.  Propagation includes copying,
 * distribution (with or without modification), making available to the
 * public, and in some countries other activities as well.
 *
 *   To "convey" a work means any kind of propagation that enables other
 * parties to make or receive copies.  Mere interaction with a user through
 * a computer network, with no transfer of a copy, is not conveying.
 *
 *   An interactive user interface displays "Appropriate Legal Notices"
 * to the extent that it includes a convenient and prominently visible
 * feature that (1) displays an appropriate copyright notice, and (2)
 * tells the user that there is no warranty for the work (except to the
 * extent that warranties are provided), that licensees may convey the
 * work under this License, and how to view a copy of this License.  If
 * the interface presents a list of user commands or options, such as a
 * menu, a prominent item in the list meets this criterion.
 *
 *   1. Source Code.
 *
 *   The "source code" for a work means the preferred form of the work
 * for making modifications to it.  "Object code" means any non-source
 * form of a work.
 *
 *   A "Standard Interface" means an interface that either is an official
 * standard defined by a recognized standards body, or, in the case of
 * interfaces specified for a particular programming language, one that
 * is widely used among developers working in that language.
 *
 *   The "System Libraries" of an executable work include anything, other
 * than the work as a whole, that (a) is included in the normal form of
 * packaging a Major Component, but which is not part of that Major
 * Component, and (b) serves only to enable use of the work with that
 * Major Component, or to implement a Standard Interface for which an
 * implementation is available to the public in source code form.  A
 * "Major Component", in this context, means a major essential component
 * (kernel, window system, and so on) of the specific operating system
 * (if any) on which the executable work runs, or a compiler used to
 * produce the work, or an object code interpreter used to run it.
 *
 *   The "Corresponding Source" for a work in object code form means all
 * the source code needed to generate, install, and (for an executable
 * work) run the object code and to modify the work, including scripts to
 * control those activities.  However, it does not include the work's
 * System Libraries, or general-purpose tools or generally available free
 * programs which are used unmodified in performing those activities but
 * which are not part of the work.  For example, Corresponding Source
 * includes interface definition files associated with source files for
 * the work, and the source code for shared libraries and dynamically
 * linked subprograms that the work is specifically designed to require,
 * such as by intimate data communication or control flow between those
 * subprograms and other parts of the work.
 *
 *   The Corresponding Source need not include anything that users
 * can regenerate automatically from other parts of the Corresponding
 * Source.
 *
 *   The Corresponding Source for a work in source code form is that
 * same work.
 *
 *   2. Basic Permissions.
 *
 *   All rights granted under this License are granted for the term of
 * copyright on the Program, and are irrevocable provided the stated
 * conditions are met.  This License explicitly affirms your unlimited
 * permission to run the unmodified Program.  The output from running a
 * covered work is covered by this License only if the output, given its
 * content, constitutes a covered work.  This License acknowledges your
 * rights of fair use or other equivalent, as provided by copyright law.
 *
 *   You may make, run and propagate covered works that you do not
 * convey, without conditions so long as your license otherwise remains
 * in force.  You may convey covered works to others for the sole purpose
 * of having them make modifications exclusively for you, or provide you
 * with facilities for running those works, provided that you comply with
 * the terms of this License in conveying all material for which you do
 * not control copyright.  Those thus making or running the covered works
 * for you must do so exclusively on your behalf, under your direction
 * and control, on terms that prohibit them from making any copies of
 * your copyrighted material outside their relationship with you.
 *
 *   Conveying under any other circumstances is permitted solely under
 * the conditions stated below.  Sublicensing is not allowed; section 10
 * makes it unnecessary.
 *
 *   3. Protecting Users' Legal Rights From Anti-Circumvention Law.
 *
 *   No covered work shall be deemed part of an effective technological
 * measure under any applicable law fulfilling obligations under article
 * 11 of the WIPO copyright treaty adopted on 20 December 1996, or
 * similar laws prohibiting or restricting circumvention of such
 * measures.
 *
 *   When you convey a covered work, you waive any legal power to forbid
 * circumvention of technological measures to the extent such circumvention
 * is effected by exercising rights under this License with respect to
 * the covered work, and you disclaim any intention to limit operation or
 * modification of the work as a means of enforcing, against the work's
 * users, your or third parties' legal rights to forbid circumvention of
 * technological measures.
 *
 *   4. Conveying Verbatim Copies.
 *
 *   You may convey verbatim copies of the Program's source code as you
 * receive it, in any medium, provided that you conspicuously and
 * appropriately publish on each copy an appropriate copyright notice;
 * keep intact all notices stating that this License and any
 * non-permissive terms added in accord with section 7 apply to the code;
 * keep intact all notices of the absence of any warranty; and give all
 * recipients a copy of this License along with the Program.
 *
 *   You may charge any price or no price for each copy that you convey,
 * and you may offer support or warranty protection for a fee.
 *
 *   5. Conveying Modified Source Versions.
 *
 *   You may convey a work based on the Program, or the modifications to
 * produce it from the Program, in the form of source code under the
 * terms of section 4, provided that you also meet all of these conditions:
 *
 *     a) The work must carry prominent notices stating that you modified
 *     it, and giving a relevant date.
 *
 *     b) The work must carry prominent notices stating that it is
 *     released under this License and any conditions added under section
 *     7.  This requirement modifies the requirement in section 4 to
 *     "keep intact all notices".
 *
 *     c) You must license the entire work, as a whole, under this
 *     License to anyone who comes into possession of a copy.  This
 *     License will therefore apply, along with any applicable section 7
 *     additional terms, to the whole of the work, and all its parts,
 *     regardless of how they are packaged.  This License gives no
 *     permission to license the work in any other way, but it does not
 *     invalidate such permission if you have separately received it.
 *
 *     d) If the work has interactive user interfaces, each must display
 *     Appropriate Legal Notices; however, if the Program has interactive
 *     interfaces that do not display Appropriate Legal Notices, your
 *     work need not make them do so.
 *
 *   A compilation of a covered work with other separate and independent
 * works, which are not by their nature extensions of the covered work,
 * and which are not combined with it such as to form a larger program,
 * in or on a volume of a storage or distribution medium, is called an
 * "aggregate" if the compilation and its resulting copyright are not
 * used to limit the access or legal rights of the compilation's users
 * beyond what the individual works permit.  Inclusion of a covered work
 * in an aggregate does not cause this License to apply to the other
 * parts of the aggregate.
 *
 *   6. Conveying Non-Source Forms.
 *
 *   You may convey a covered work in object code form under the terms
 * of sections 4 and 5, provided that you also convey the
 * machine-readable Corresponding Source under the terms of this License,
 * in one of these ways:
 *
 *     a) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by the
 *     Corresponding Source fixed on a durable physical medium
 *     customarily used for software interchange.
 *
 *     b) Convey the object code in, or embodied in, a physical product
 *     (including a physical distribution medium), accompanied by a
 *     written offer, valid for at least three years and valid for as
 *     long as you offer spare parts or customer support for that product
 *     model, to give anyone who possesses the object code either (1) a
 *     copy of the Corresponding Source for all the software in the
 *     product that is covered by this License, on a durable physical
 *     medium customarily used for software interchange, for a price no
 *     more than your reasonable cost of physically performing this
 *     conveying of source, or (2) access to copy the
 *     Corresponding Source from a network server at no charge.
 *
 *     c) Convey individual copies of the object code with a copy of the
 *     written offer to provide the Corresponding Source.  This
 *     alternative is allowed only occasionally and noncommercially, and
 *     only if you received the object code with such an offer, in accord
 *     with subsection 6b.
 *
 *     d) Convey the object code by offering access from a designated
 *     place (gratis or for a charge), and offer equivalent access to the
 *     Corresponding Source in the same way through the same place at no
 *     further charge.  You need not require recipients to copy the
 *     Corresponding Source along with the object code.  If the place to
 *     copy the object code is a network server, the Corresponding Source
 *     may be on a different server (operated by you or a third party)
 *     that supports equivalent copying facilities, provided you maintain
 *     clear directions next to the object code saying where to find the
 *     Corresponding Source.  Regardless of what server hosts the
 *     Corresponding Source, you remain obligated to ensure that it is
 *     available for as long as needed to satisfy these requirements.
 *
 *     e) Convey the object code using peer-to-peer transmission, provided
 *     you inform other peers where the object code and Corresponding
 *     Source of the work are being offered to the general public at no
 *     charge under subsection 6d.
 *
 *   A separable portion of the object code, whose source code is excluded
 * from the Corresponding Source as a System Library, need not be
 * included in conveying the object code work.
 *
 *   A "User Product" is either (1) a "consumer product", which means any
 * tangible personal property which is normally used for personal, family,
 * or household purposes, or (2) anything designed or sold for incorporation
 * into a dwelling.  In determining whether a product is a consumer product,
 * doubtful cases shall be resolved in favor of coverage.  For a particular
 * product received by a particular user, "normally used" refers to a
 * typical or common use of that class of product, regardless of the status
 * of the particular user or of the way in which the particular user
 * actually uses, or expects or is expected to use, the product.  A product
 * is a consumer product regardless of whether the product has substantial
 * commercial, industrial or non-consumer uses, unless such uses represent
 * the only significant mode of use of the product.
 *
 *   "Installation Information" for a User Product means any methods,
 * procedures, authorization keys, or other information required to install
 * and execute modified versions of a covered work in that User Product from
 * a modified version of its Corresponding Source.  The information must
 * suffice to ensure that the continued functioning of the modified object
 * code is in no case prevented or interfered with solely because
 * modification has been made.
 *
 *   If you convey an object code work under this section in, or with, or
 * specifically for use in, a User Product, and the conveying occurs as
 * part of a transaction in which the right of possession and use of the
 * User Product is transferred to the recipient in perpetuity or for a
 * fixed term (regardless of how the transaction is characterized), the
 * Corresponding Source conveyed under this section must be accompanied
 * by the Installation Information.  But this requirement does not apply
 * if neither you nor any third party retains the ability to install
 * modified object code on the User Product (for example, the work has
 * been installed in ROM).
 *
 *   The requirement to provide Installation Information does not include a
 * requirement to continue to provide support service, warranty, or updates
 * for a work that has been modified or installed by the recipient, or for
 * the User Product in which it has been modified or installed.  Access to a
 * network may be denied when the modification itself materially and
 * adversely affects the operation of the network or violates the rules and
 * protocols for communication across the network.
 *
 *   Corresponding Source conveyed, and Installation Information provided,
 * in accord with this section must be in a format that is publicly
 * documented (and with an implementation available to the public in
 * source code form), and must require no special password or key for
 * unpacking, reading or copying.
 *
 *   7. Additional Terms.
 *
 *   "Additional permissions" are terms that supplement the terms of this
 * License by making exceptions from one or more of its conditions.
 * Additional permissions that are applicable to the entire Program shall
 * be treated as though they were included in this License, to the extent
 * that they are valid under applicable law.  If additional permissions
 * apply only to part of the Program, that part may be used separately
 * under those permissions, but the entire Program remains governed by
 * this License without regard to the additional permissions.
 *
 *   When you convey a copy of a covered work, you may at your option
 * remove any additional permissions from that copy, or from any part of
 * it.  (Additional permissions may be written to require their own
 * removal in certain cases when you modify the work.)  You may place
 * additional permissions on material, added by you to a covered work,
 * for which you have or can give appropriate copyright permission.
 *
 *   Notwithstanding any other provision of this License, for material you
 * add to a covered work, you may (if authorized by the copyright holders of
 * that material) supplement the terms of this License with terms:
 *
 *     a) Disclaiming warranty or limiting liability differently from the
 *     terms of sections 15 and 16 of this License; or
 *
 *     b) Requiring preservation of specified reasonable legal notices or
 *     author attributions in that material or in the Appropriate Legal
 *     Notices displayed by works containing it; or
 *
 *     c) Prohibiting misrepresentation of the origin of that material, or
 *     requiring that modified versions of such material be marked in
 *     reasonable ways as different from the original version; or
 *
 *     d) Limiting the use for publicity purposes of names of licensors or
 *     authors of the material; or
 *
 *     e) Declining to grant rights under trademark law for use of some
 *     trade names, trademarks, or service marks; or
 *
 *     f) Requiring indemnification of licensors and authors of that
 *     material by anyone who conveys the material (or modified versions of
 *     it) with contractual assumptions of liability to the recipient, for
 *     any liability that these contractual assumptions directly impose on
 *     those licensors and authors.
 *
 *   All other non-permissive additional terms are considered "further
 * restrictions" within the meaning of section 10.  If the Program as you
 * received it, or any part of it, contains a notice stating that it is
 * governed by this License along with a term that is a further
 * restriction, you may remove that term.  If a license document contains
 * a further restriction but permits relicensing or conveying under this
 * License, you may add to a covered work material governed by the terms
 * of that license document, provided that the further restriction does
 * not survive such relicensing or conveying.
 *
 *   If you add terms to a covered work in accord with this section, you
 * must place, in the relevant source files, a statement of the
 * additional terms that apply to those files, or a notice indicating
 * where to find the applicable terms.
 *
 *   Additional terms, permissive or non-permissive, may be stated in the
 * form of a separately written license, or stated as exceptions;
 * the above requirements apply either way.
 *
 *   8. Termination.
 *
 *   You may not propagate or modify a covered work except as expressly
 * provided under this License.  Any attempt otherwise to propagate or
 * modify it is void, and will automatically terminate your rights under
 * this License (including any patent licenses granted under the third
 * paragraph of section 11).
 *
 *   However, if you cease all violation of this License, then your
 * license from a particular copyright holder is reinstated (a)
 * provisionally, unless and until the copyright holder explicitly and
 * finally terminates your license, and (b) permanently, if the copyright
 * holder fails to notify you of the violation by some reasonable means
 * prior to 60 days after the cessation.
 *
 *   Moreover, your license from a particular copyright holder is
 * reinstated permanently if the copyright holder notifies you of the
 * violation by some reasonable means, this is the first time you have
 * received notice of violation of this License (for any work) from that
 * copyright holder, and you cure the violation prior to 30 days after
 * your receipt of the notice.
 *
 *   Termination of your rights under this section does not terminate the
 * licenses of parties who have received copies or rights from you under
 * this License.  If your rights have been terminated and not permanently
 * reinstated, you do not qualify to receive new licenses for the same
 * material under section 10.
 *
 *   9. Acceptance Not Required for Having Copies.
 *
 *   You are not required to accept this License in order to receive or
 * run a copy of the Program.  Ancillary propagation of a covered work
 * occurring solely as a consequence of using peer-to-peer transmission
 * to receive a copy likewise does not require acceptance.  However,
 * nothing other than this License grants you permission to propagate or
 * modify any covered work.  These actions infringe copyright if you do
 * not accept this License.  Therefore, by modifying or propagating a
 * covered work, you indicate your acceptance of this License to do so.
 *
 *   10. Automatic Licensing of Downstream Recipients.
 *
 *   Each time you convey a covered work, the recipient automatically
 * receives a license from the original licensors, to run, modify and
 * propagate that work, subject to this License.  You are not responsible
 * for enforcing compliance by third parties with this License.
 *
 *   An "entity transaction" is a transaction transferring control of an
 * organization, or substantially all assets of one, or subdividing an
 * organization, or merging organizations.  If propagation of a covered
 * work results from an entity transaction, each party to that
 * transaction who receives a copy of the work also receives whatever
 * licenses to the work the party's predecessor in interest had or could
 * give under the previous paragraph, plus a right to possession of the
 * Corresponding Source of the work from the predecessor in interest, if
 * the predecessor has it or can get it with reasonable efforts.
 *
 *   You may not impose any further restrictions on the exercise of the
 * rights granted or affirmed under this License.  For example, you may
 * not impose a license fee, royalty, or other charge for exercise of
 * rights granted under this License, and you may not initiate litigation
 * (including a cross-claim or counterclaim in a lawsuit) alleging that
 * any patent claim is infringed by making, using, selling, offering for
 * sale, or importing the Program or any portion of it.
 *
 *   11. Patents.
 *
 *   A "contributor" is a copyright holder who authorizes use under this
 * License of the Program or a work on which the Program is based.  The
 * work thus licensed is called the contributor's "contributor version".
 *
 *   A contributor's "essential patent claims" are all patent claims
 * owned or controlled by the contributor, whether already acquired or
 * hereafter acquired, that would be infringed by some manner, permitted
 * by this License, of making, using, or selling its contributor version,
 * but do not include claims that would be infringed only as a
 * consequence of further modification of the contributor version.  For
 * purposes of this definition, "control" includes the right to grant
 * patent sublicenses in a manner consistent with the requirements of
 * this License.
 *
 *   Each contributor grants you a non-exclusive, worldwide, royalty-free
 * patent license under the contributor's essential patent claims, to
 * make, use, sell, offer for sale, import and otherwise run, modify and
 * propagate the contents of its contributor version.
 *
 *   In the following three paragraphs, a "patent license" is any express
 * agreement or commitment, however denominated, not to enforce a patent
 * (such as an express permission to practice a patent or covenant not to
 * sue for patent infringement).  To "grant" such a patent license to a
 * party means to make such an agreement or commitment not to enforce a
 * patent against the party.
 *
 *   If you convey a covered work, knowingly relying on a patent license,
 * and the Corresponding Source of the work is not available for anyone
 * to copy, free of charge and under the terms of this License, through a
 * publicly available network server or other readily accessible means,
 * then you must either (1) cause the Corresponding Source to be so
 * available, or (2) arrange to deprive yourself of the benefit of the
 * patent license for this particular work, or (3) arrange, in a manner
 * consistent with the requirements of this License, to extend the patent
 * license to downstream recipients.  "Knowingly relying" means you have
 * actual knowledge that, but for the patent license, your conveying the
 * covered work in a country, or your recipient's use of the covered work
 * in a country, would infringe one or more identifiable patents in that
 * country that you have reason to believe are valid.
 *
 *   If, pursuant to or in connection with a single transaction or
 * arrangement, you convey, or propagate by procuring conveyance of, a
 * covered work, and grant a patent license to some of the parties
 * receiving the covered work authorizing them to use, propagate, modify
 * or convey a specific copy of the covered work, then the patent license
 * you grant is automatically extended to all recipients of the covered
 * work and works based on it.
 *
 *   A patent license is "discriminatory" if it does not include within
 * the scope of its coverage, prohibits the exercise of, or is
 * conditioned on the non-exercise of one or more of the rights that are
 * specifically granted under this License.  You may not convey a covered
 * work if you are a party to an arrangement with a third party that is
 * in the business of distributing software, under which you make payment
 * to the third party based on the extent of your activity of conveying
 * the work, and under which the third party grants, to any of the
 * parties who would receive the covered work from you, a discriminatory
 * patent license (a) in connection with copies of the covered work
 * conveyed by you (or copies made from those copies), or (b) primarily
 * for and in connection with specific products or compilations that
 * contain the covered work, unless you entered into that arrangement,
 * or that patent license was granted, prior to 28 March 2007.
 *
 *   Nothing in this License shall be construed as excluding or limiting
 * any implied license or other defenses to infringement that may
 * otherwise be available to you under applicable patent law.
 *
 *   12. No Surrender of Others' Freedom.
 *
 *   If conditions are imposed on you (whether by court order, agreement or
 * otherwise) that contradict the conditions of this License, they do not
 * excuse you from the conditions of this License.  If you cannot convey a
 * covered work so as to satisfy simultaneously your obligations under this
 * License and any other pertinent obligations, then as a consequence you may
 * not convey it at all.  For example, if you agree to terms that obligate you
 * to collect a royalty for further conveying from those to whom you convey
 * the Program, the only way you could satisfy both those terms and this
 * License would be to refrain entirely from conveying the Program.
 *
 *   13. Use with the GNU Affero General Public License.
 *
 *   Notwithstanding any other provision of this License, you have
 * permission to link or combine any covered work with a work licensed
 * under version 3 of the GNU Affero General Public License into a single
 * combined work, and to convey the resulting work.  The terms of this
 * License will continue to apply to the part which is the covered work,
 * but the special requirements of the GNU Affero General Public License,
 * section 13, concerning interaction through a network will apply to the
 * combination as such.
 *
 *   14. Revised Versions of this License.
 *
 *   The Free Software Foundation may publish revised and/or new versions of
 * the GNU General Public License from time to time.  Such new versions will
 * be similar in spirit to the present version, but may differ in detail to
 * address new problems or concerns.
 *
 *   Each version is given a distinguishing version number.  If the
 * Program specifies that a certain numbered version of the GNU General
 * Public License "or any later version" applies to it, you have the
 * option of following the terms and conditions either of that numbered
 * version or of any later version published by the Free Software
 * Foundation.  If the Program does not specify a version number of the
 * GNU General Public License, you may choose any version ever published
 * by the Free Software Foundation.
 *
 *   If the Program specifies that a proxy can decide which future
 * versions of the GNU General Public License can be used, that proxy's
 * public statement of acceptance of a version permanently authorizes you
 * to choose that version for the Program.
 *
 *   Later license versions may give you additional or different
 * permissions.  However, no additional obligations are imposed on any
 * author or copyright holder as a result of your choosing to follow a
 * later version.
 *
 *   15. Disclaimer of Warranty.
 *
 *   THERE IS NO WARRANTY FOR THE PROGRAM, TO THE EXTENT PERMITTED BY
 * APPLICABLE LAW.  EXCEPT WHEN OTHERWISE STATED IN WRITING THE COPYRIGHT
 * HOLDERS AND/OR OTHER PARTIES PROVIDE THE PROGRAM "AS IS" WITHOUT WARRANTY
 * OF ANY KIND, EITHER EXPRESSED OR IMPLIED, INCLUDING, BUT NOT LIMITED TO,
 * THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR
 * PURPOSE.  THE ENTIRE RISK AS TO THE QUALITY AND PERFORMANCE OF THE PROGRAM
 * IS WITH YOU.  SHOULD THE PROGRAM PROVE DEFECTIVE, YOU ASSUME THE COST OF
 * ALL NECESSARY SERVICING, REPAIR OR CORRECTION.
 *
 *   16. Limitation of Liability.
 *
 *   IN NO EVENT UNLESS REQUIRED BY APPLICABLE LAW OR AGREED TO IN WRITING
 * WILL ANY COPYRIGHT HOLDER, OR ANY OTHER PARTY WHO MODIFIES AND/OR CONVEYS
 * THE PROGRAM AS PERMITTED ABOVE, BE LIABLE TO YOU FOR DAMAGES, INCLUDING ANY
 * GENERAL, SPECIAL, INCIDENTAL OR CONSEQUENTIAL DAMAGES ARISING OUT OF THE
 * USE OR INABILITY TO USE THE PROGRAM (INCLUDING BUT NOT LIMITED TO LOSS OF
 * DATA OR DATA BEING RENDERED INACCURATE OR LOSSES SUSTAINED BY YOU OR THIRD
 * PARTIES OR A FAILURE OF THE PROGRAM TO OPERATE WITH ANY OTHER PROGRAMS),
 * EVEN IF SUCH HOLDER OR OTHER PARTY HAS BEEN ADVISED OF THE POSSIBILITY OF
 * SUCH DAMAGES.
 *
 *   17. Interpretation of Sections 15 and 16.
 *
 *   If the disclaimer of warranty and limitation of liability provided
 * above cannot be given local legal effect according to their terms,
 * reviewing courts shall apply local law that most closely approximates
 * an absolute waiver of all civil liability in connection with the
 * Program, unless a warranty or assumption of liability accompanies a
 * copy of the Program in return for a fee.
 *
 *                      END OF TERMS AND CONDITIONS
 *
 * ----------------------------------------------------------------
 *
 * lie 3.3.0 (MIT)
 *
 * #Copyright (c) 2014-2018 Calvin Metcalf, Jordan Harband
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated documentation files (the "Software"), to deal in the Software without restriction, including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * pako 1.0.11 ((MIT AND Zlib))
 *
 * (The MIT License)
 *
 * Copyright (C) 2014-2017 by Vitaly Puzrin and Andrei Tuputcyn
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * pptxgenjs 4.0.1 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) 2015-2022 Brent Ely
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * process-nextick-args 2.0.1 (MIT)
 *
 * # Copyright (c) 2015 Calvin Metcalf
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in all
 * copies or substantial portions of the Software.
 *
 * **THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
 * SOFTWARE.**
 *
 * ----------------------------------------------------------------
 *
 * readable-stream 2.3.8 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * safe-buffer 5.1.2 (MIT)
 *
 * The MIT License (MIT)
 *
 * Copyright (c) Feross Aboukhadijeh
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to deal
 * in the Software without restriction, including without limitation the rights
 * to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
 * OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN
 * THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * setimmediate 1.0.5 (MIT)
 *
 * Copyright (c) 2012 Barnesandnoble.com, llc, Donavon West, and Domenic Denicola
 *
 * Permission is hereby granted, free of charge, to any person obtaining
 * a copy of this software and associated documentation files (the
 * "Software"), to deal in the Software without restriction, including
 * without limitation the rights to use, copy, modify, merge, publish,
 * distribute, sublicense, and/or sell copies of the Software, and to
 * permit persons to whom the Software is furnished to do so, subject to
 * the following conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
 * MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE
 * LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
 * OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION
 * WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
 *
 * ----------------------------------------------------------------
 *
 * string_decoder 1.1.1 (MIT)
 *
 * Node.js is licensed for use as follows:
 *
 * """
 * Copyright Node.js contributors. All rights reserved.
 *
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * This license applies to parts of Node.js originating from the
 * https://github.com/joyent/node repository:
 *
 * """
 * Copyright Joyent, Inc. and other Node contributors. All rights reserved.
 * Permission is hereby granted, free of charge, to any person obtaining a copy
 * of this software and associated documentation files (the "Software"), to
 * deal in the Software without restriction, including without limitation the
 * rights to use, copy, modify, merge, publish, distribute, sublicense, and/or
 * sell copies of the Software, and to permit persons to whom the Software is
 * furnished to do so, subject to the following conditions:
 *
 * The above copyright notice and this permission notice shall be included in
 * all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
 * IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
 * FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
 * AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
 * LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS
 * IN THE SOFTWARE.
 * """
 *
 * ----------------------------------------------------------------
 *
 * util-deprecate 1.0.2 (MIT)
 *
 * (The MIT License)
 *
 * Copyright (c) 2014 Nathan Rajlich <nathan@tootallnate.net>
 *
 * Permission is hereby granted, free of charge, to any person
 * obtaining a copy of this software and associated documentation
 * files (the "Software"), to deal in the Software without
 * restriction, including without limitation the rights to use,
 * copy, modify, merge, publish, distribute, sublicense, and/or sell
 * copies of the Software, and to permit persons to whom the
 * Software is furnished to do so, subject to the following
 * conditions:
 *
 * The above copyright notice and this permission notice shall be
 * included in all copies or substantial portions of the Software.
 *
 * THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
 * EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES
 * OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND
 * NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT
 * HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY,
 * WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING
 * FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
 * OTHER DEALINGS IN THE SOFTWARE.
 */
import { createRequire as __engineRequire } from "node:module"; const require = __engineRequire(import.meta.url);
var Af=Object.create;var ni=Object.defineProperty;var lf=Object.getOwnPropertyDescriptor;var sf=Object.getOwnPropertyNames;var cf=Object.getPrototypeOf,ff=Object.prototype.hasOwnProperty;var Xe=(e=>typeof require<"u"?require:typeof Proxy<"u"?new Proxy(e,{get:(t,r)=>(typeof require<"u"?require:t)[r]}):e)(function(e){if(typeof require<"u")return require.
apply(this,arguments);throw Error('Dynamic require of "'+e+'" is not supported')});var R=(e,t)=>()=>{try{return t||e((t={exports:{}}).exports,t),t.exports}catch(r){throw t=0,r}},df=(e,t)=>{for(var r in t)ni(e,r,{get:t[r],enumerable:!0})},uf=(e,t,r,a)=>{
if(t&&typeof t=="object"||typeof t=="function")for(let i of sf(t))!ff.call(e,i)&&i!==r&&ni(e,i,{get:()=>t[i],enumerable:!(a=lf(t,i))||a.enumerable});return e};var Co=(e,t,r)=>(r=e!=null?Af(cf(e)):{},uf(t||!e||!e.__esModule?ni(r,"default",{value:e,enumerable:!0}):r,e));var pr=R((j0,oi)=>{"use strict";typeof process>"u"||!process.version||process.version.indexOf("v0.")===0||process.version.indexOf("v1.")===0&&process.version.indexOf(
"v1.8.")!==0?oi.exports={nextTick:hf}:oi.exports=process;function hf(e,t,r,a){if(typeof e!="function")throw new TypeError('"callback" argument must be a functio\
n');var i=arguments.length,A,l;switch(i){case 0:case 1:return process.nextTick(e);case 2:return process.nextTick(function(){e.call(null,t)});case 3:return process.
nextTick(function(){e.call(null,t,r)});case 4:return process.nextTick(function(){e.call(null,t,r,a)});default:for(A=new Array(i-1),l=0;l<A.length;)A[l++]=arguments[l];
return process.nextTick(function(){e.apply(null,A)})}}});var Bo=R(($0,Lo)=>{var pf={}.toString;Lo.exports=Array.isArray||function(e){return pf.call(e)=="[object Array]"}});var Ai=R((eg,Do)=>{Do.exports=Xe("stream")});var gr=R((li,ko)=>{var ia=Xe("buffer"),We=ia.Buffer;function _o(e,t){for(var r in e)t[r]=e[r]}We.from&&We.alloc&&We.allocUnsafe&&We.allocUnsafeSlow?ko.exports=ia:
(_o(ia,li),li.Buffer=Nt);function Nt(e,t,r){return We(e,t,r)}_o(We,Nt);Nt.from=function(e,t,r){if(typeof e=="number")throw new TypeError("Argument must not be a\
 number");return We(e,t,r)};Nt.alloc=function(e,t,r){if(typeof e!="number")throw new TypeError("Argument must be a number");var a=We(e);return t!==void 0?typeof r==
"string"?a.fill(t,r):a.fill(t):a.fill(0),a};Nt.allocUnsafe=function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return We(e)};Nt.allocUnsafeSlow=
function(e){if(typeof e!="number")throw new TypeError("Argument must be a number");return ia.SlowBuffer(e)}});var St=R(se=>{function gf(e){return Array.isArray?Array.isArray(e):na(e)==="[object Array]"}se.isArray=gf;function mf(e){return typeof e=="boolean"}se.isBoolean=
mf;function vf(e){return e===null}se.isNull=vf;function yf(e){return e==null}se.isNullOrUndefined=yf;function bf(e){return typeof e=="number"}se.isNumber=bf;function wf(e){
return typeof e=="string"}se.isString=wf;function xf(e){return typeof e=="symbol"}se.isSymbol=xf;function Cf(e){return e===void 0}se.isUndefined=Cf;function Lf(e){
return na(e)==="[object RegExp]"}se.isRegExp=Lf;function Bf(e){return typeof e=="object"&&e!==null}se.isObject=Bf;function Df(e){return na(e)==="[object Date]"}
se.isDate=Df;function _f(e){return na(e)==="[object Error]"||e instanceof Error}se.isError=_f;function kf(e){return typeof e=="function"}se.isFunction=kf;function Rf(e){
return e===null||typeof e=="boolean"||typeof e=="number"||typeof e=="string"||typeof e=="symbol"||typeof e>"u"}se.isPrimitive=Rf;se.isBuffer=Xe("buffer").Buffer.
isBuffer;function na(e){return Object.prototype.toString.call(e)}});var Ro=R((rg,si)=>{typeof Object.create=="function"?si.exports=function(t,r){r&&(t.super_=r,t.prototype=Object.create(r.prototype,{constructor:{value:t,enumerable:!1,
writable:!0,configurable:!0}}))}:si.exports=function(t,r){if(r){t.super_=r;var a=function(){};a.prototype=r.prototype,t.prototype=new a,t.prototype.constructor=
t}}});var Ft=R((ag,fi)=>{try{if(ci=Xe("util"),typeof ci.inherits!="function")throw"";fi.exports=ci.inherits}catch{fi.exports=Ro()}var ci});var No=R((ig,di)=>{"use strict";function Pf(e,t){if(!(e instanceof t))throw new TypeError("Cannot call a class as a function")}var Po=gr().Buffer,mr=Xe("util");
function Nf(e,t,r){e.copy(t,r)}di.exports=(function(){function e(){Pf(this,e),this.head=null,this.tail=null,this.length=0}return e.prototype.push=function(r){var a={
data:r,next:null};this.length>0?this.tail.next=a:this.head=a,this.tail=a,++this.length},e.prototype.unshift=function(r){var a={data:r,next:this.head};this.length===
0&&(this.tail=a),this.head=a,++this.length},e.prototype.shift=function(){if(this.length!==0){var r=this.head.data;return this.length===1?this.head=this.tail=null:
this.head=this.head.next,--this.length,r}},e.prototype.clear=function(){this.head=this.tail=null,this.length=0},e.prototype.join=function(r){if(this.length===0)
return"";for(var a=this.head,i=""+a.data;a=a.next;)i+=r+a.data;return i},e.prototype.concat=function(r){if(this.length===0)return Po.alloc(0);for(var a=Po.allocUnsafe(
r>>>0),i=this.head,A=0;i;)Nf(i.data,a,A),A+=i.data.length,i=i.next;return a},e})();mr&&mr.inspect&&mr.inspect.custom&&(di.exports.prototype[mr.inspect.custom]=function(){
var e=mr.inspect({length:this.length});return this.constructor.name+" "+e})});var ui=R((ng,So)=>{"use strict";var oa=pr();function Sf(e,t){var r=this,a=this._readableState&&this._readableState.destroyed,i=this._writableState&&this._writableState.
destroyed;return a||i?(t?t(e):e&&(this._writableState?this._writableState.errorEmitted||(this._writableState.errorEmitted=!0,oa.nextTick(Aa,this,e)):oa.nextTick(
Aa,this,e)),this):(this._readableState&&(this._readableState.destroyed=!0),this._writableState&&(this._writableState.destroyed=!0),this._destroy(e||null,function(A){
!t&&A?r._writableState?r._writableState.errorEmitted||(r._writableState.errorEmitted=!0,oa.nextTick(Aa,r,A)):oa.nextTick(Aa,r,A):t&&t(A)}),this)}function Ff(){this.
_readableState&&(this._readableState.destroyed=!1,this._readableState.reading=!1,this._readableState.ended=!1,this._readableState.endEmitted=!1),this._writableState&&
(this._writableState.destroyed=!1,this._writableState.ended=!1,this._writableState.ending=!1,this._writableState.finalCalled=!1,this._writableState.prefinished=
!1,this._writableState.finished=!1,this._writableState.errorEmitted=!1)}function Aa(e,t){e.emit("error",t)}So.exports={destroy:Sf,undestroy:Ff}});var To=R((og,Fo)=>{Fo.exports=Xe("util").deprecate});var pi=R((Ag,Wo)=>{"use strict";var ut=pr();Wo.exports=te;function Mo(e){var t=this;this.next=null,this.entry=null,this.finish=function(){Kf(t,e)}}var Tf=!process.
browser&&["v0.10","v0.9."].indexOf(process.version.slice(0,5))>-1?setImmediate:ut.nextTick,Tt;te.WritableState=yr;var Io=Object.create(St());Io.inherits=Ft();var Ef={
deprecate:To()},zo=Ai(),sa=gr().Buffer,Mf=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function If(e){return sa.
from(e)}function zf(e){return sa.isBuffer(e)||e instanceof Mf}var Uo=ui();Io.inherits(te,zo);function Uf(){}function yr(e,t){Tt=Tt||ht(),e=e||{};var r=t instanceof
Tt;this.objectMode=!!e.objectMode,r&&(this.objectMode=this.objectMode||!!e.writableObjectMode);var a=e.highWaterMark,i=e.writableHighWaterMark,A=this.objectMode?
16:16*1024;a||a===0?this.highWaterMark=a:r&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=A,this.highWaterMark=Math.floor(this.highWaterMark),this.finalCalled=
!1,this.needDrain=!1,this.ending=!1,this.ended=!1,this.finished=!1,this.destroyed=!1;var l=e.decodeStrings===!1;this.decodeStrings=!l,this.defaultEncoding=e.defaultEncoding||
"utf8",this.length=0,this.writing=!1,this.corked=0,this.sync=!0,this.bufferProcessing=!1,this.onwrite=function(s){Vf(t,s)},this.writecb=null,this.writelen=0,this.
bufferedRequest=null,this.lastBufferedRequest=null,this.pendingcb=0,this.prefinished=!1,this.errorEmitted=!1,this.bufferedRequestCount=0,this.corkedRequestsFree=
new Mo(this)}yr.prototype.getBuffer=function(){for(var t=this.bufferedRequest,r=[];t;)r.push(t),t=t.next;return r};(function(){try{Object.defineProperty(yr.prototype,
"buffer",{get:Ef.deprecate(function(){return this.getBuffer()},"_writableState.buffer is deprecated. Use _writableState.getBuffer instead.","DEP0003")})}catch{}})();
var la;typeof Symbol=="function"&&Symbol.hasInstance&&typeof Function.prototype[Symbol.hasInstance]=="function"?(la=Function.prototype[Symbol.hasInstance],Object.
defineProperty(te,Symbol.hasInstance,{value:function(e){return la.call(this,e)?!0:this!==te?!1:e&&e._writableState instanceof yr}})):la=function(e){return e instanceof
this};function te(e){if(Tt=Tt||ht(),!la.call(te,this)&&!(this instanceof Tt))return new te(e);this._writableState=new yr(e,this),this.writable=!0,e&&(typeof e.write==
"function"&&(this._write=e.write),typeof e.writev=="function"&&(this._writev=e.writev),typeof e.destroy=="function"&&(this._destroy=e.destroy),typeof e.final=="\
function"&&(this._final=e.final)),zo.call(this)}te.prototype.pipe=function(){this.emit("error",new Error("Cannot pipe, not readable"))};function Of(e,t){var r=new Error(
"write after end");e.emit("error",r),ut.nextTick(t,r)}function Xf(e,t,r,a){var i=!0,A=!1;return r===null?A=new TypeError("May not write null values to stream"):
typeof r!="string"&&r!==void 0&&!t.objectMode&&(A=new TypeError("Invalid non-string/buffer chunk")),A&&(e.emit("error",A),ut.nextTick(a,A),i=!1),i}te.prototype.
write=function(e,t,r){var a=this._writableState,i=!1,A=!a.objectMode&&zf(e);return A&&!sa.isBuffer(e)&&(e=If(e)),typeof t=="function"&&(r=t,t=null),A?t="buffer":
t||(t=a.defaultEncoding),typeof r!="function"&&(r=Uf),a.ended?Of(this,r):(A||Xf(this,a,e,r))&&(a.pendingcb++,i=Gf(this,a,A,e,t,r)),i};te.prototype.cork=function(){
var e=this._writableState;e.corked++};te.prototype.uncork=function(){var e=this._writableState;e.corked&&(e.corked--,!e.writing&&!e.corked&&!e.bufferProcessing&&
e.bufferedRequest&&Oo(this,e))};te.prototype.setDefaultEncoding=function(t){if(typeof t=="string"&&(t=t.toLowerCase()),!(["hex","utf8","utf-8","ascii","binary",
"base64","ucs2","ucs-2","utf16le","utf-16le","raw"].indexOf((t+"").toLowerCase())>-1))throw new TypeError("Unknown encoding: "+t);return this._writableState.defaultEncoding=
t,this};function Wf(e,t,r){return!e.objectMode&&e.decodeStrings!==!1&&typeof t=="string"&&(t=sa.from(t,r)),t}Object.defineProperty(te.prototype,"writableHighWat\
erMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function Gf(e,t,r,a,i,A){if(!r){var l=Wf(t,a,i);a!==l&&(r=!0,i="buffer",a=l)}var s=t.
objectMode?1:a.length;t.length+=s;var c=t.length<t.highWaterMark;if(c||(t.needDrain=!0),t.writing||t.corked){var n=t.lastBufferedRequest;t.lastBufferedRequest={
chunk:a,encoding:i,isBuf:r,callback:A,next:null},n?n.next=t.lastBufferedRequest:t.bufferedRequest=t.lastBufferedRequest,t.bufferedRequestCount+=1}else hi(e,t,!1,
s,a,i,A);return c}function hi(e,t,r,a,i,A,l){t.writelen=a,t.writecb=l,t.writing=!0,t.sync=!0,r?e._writev(i,t.onwrite):e._write(i,A,t.onwrite),t.sync=!1}function Qf(e,t,r,a,i){
--t.pendingcb,r?(ut.nextTick(i,a),ut.nextTick(vr,e,t),e._writableState.errorEmitted=!0,e.emit("error",a)):(i(a),e._writableState.errorEmitted=!0,e.emit("error",
a),vr(e,t))}function qf(e){e.writing=!1,e.writecb=null,e.length-=e.writelen,e.writelen=0}function Vf(e,t){var r=e._writableState,a=r.sync,i=r.writecb;if(qf(r),t)
Qf(e,r,a,t,i);else{var A=Xo(r);!A&&!r.corked&&!r.bufferProcessing&&r.bufferedRequest&&Oo(e,r),a?Tf(Eo,e,r,A,i):Eo(e,r,A,i)}}function Eo(e,t,r,a){r||Yf(e,t),t.pendingcb--,
a(),vr(e,t)}function Yf(e,t){t.length===0&&t.needDrain&&(t.needDrain=!1,e.emit("drain"))}function Oo(e,t){t.bufferProcessing=!0;var r=t.bufferedRequest;if(e._writev&&
r&&r.next){var a=t.bufferedRequestCount,i=new Array(a),A=t.corkedRequestsFree;A.entry=r;for(var l=0,s=!0;r;)i[l]=r,r.isBuf||(s=!1),r=r.next,l+=1;i.allBuffers=s,
hi(e,t,!0,t.length,i,"",A.finish),t.pendingcb++,t.lastBufferedRequest=null,A.next?(t.corkedRequestsFree=A.next,A.next=null):t.corkedRequestsFree=new Mo(t),t.bufferedRequestCount=
0}else{for(;r;){var c=r.chunk,n=r.encoding,o=r.callback,f=t.objectMode?1:c.length;if(hi(e,t,!1,f,c,n,o),r=r.next,t.bufferedRequestCount--,t.writing)break}r===null&&
(t.lastBufferedRequest=null)}t.bufferedRequest=r,t.bufferProcessing=!1}te.prototype._write=function(e,t,r){r(new Error("_write() is not implemented"))};te.prototype.
_writev=null;te.prototype.end=function(e,t,r){var a=this._writableState;typeof e=="function"?(r=e,e=null,t=null):typeof t=="function"&&(r=t,t=null),e!=null&&this.
write(e,t),a.corked&&(a.corked=1,this.uncork()),a.ending||Jf(this,a,r)};function Xo(e){return e.ending&&e.length===0&&e.bufferedRequest===null&&!e.finished&&!e.
writing}function Hf(e,t){e._final(function(r){t.pendingcb--,r&&e.emit("error",r),t.prefinished=!0,e.emit("prefinish"),vr(e,t)})}function Zf(e,t){!t.prefinished&&
!t.finalCalled&&(typeof e._final=="function"?(t.pendingcb++,t.finalCalled=!0,ut.nextTick(Hf,e,t)):(t.prefinished=!0,e.emit("prefinish")))}function vr(e,t){var r=Xo(
t);return r&&(Zf(e,t),t.pendingcb===0&&(t.finished=!0,e.emit("finish"))),r}function Jf(e,t,r){t.ending=!0,vr(e,t),r&&(t.finished?ut.nextTick(r):e.once("finish",
r)),t.ended=!0,e.writable=!1}function Kf(e,t,r){var a=e.entry;for(e.entry=null;a;){var i=a.callback;t.pendingcb--,i(r),a=a.next}t.corkedRequestsFree.next=e}Object.
defineProperty(te.prototype,"destroyed",{get:function(){return this._writableState===void 0?!1:this._writableState.destroyed},set:function(e){this._writableState&&
(this._writableState.destroyed=e)}});te.prototype.destroy=Uo.destroy;te.prototype._undestroy=Uo.undestroy;te.prototype._destroy=function(e,t){this.end(),t(e)}});var ht=R((lg,Vo)=>{"use strict";var Go=pr(),jf=Object.keys||function(e){var t=[];for(var r in e)t.push(r);return t};Vo.exports=Ge;var Qo=Object.create(St());Qo.
inherits=Ft();var qo=vi(),mi=pi();Qo.inherits(Ge,qo);for(gi=jf(mi.prototype),ca=0;ca<gi.length;ca++)fa=gi[ca],Ge.prototype[fa]||(Ge.prototype[fa]=mi.prototype[fa]);
var gi,fa,ca;function Ge(e){if(!(this instanceof Ge))return new Ge(e);qo.call(this,e),mi.call(this,e),e&&e.readable===!1&&(this.readable=!1),e&&e.writable===!1&&
(this.writable=!1),this.allowHalfOpen=!0,e&&e.allowHalfOpen===!1&&(this.allowHalfOpen=!1),this.once("end",$f)}Object.defineProperty(Ge.prototype,"writableHighWa\
terMark",{enumerable:!1,get:function(){return this._writableState.highWaterMark}});function $f(){this.allowHalfOpen||this._writableState.ended||Go.nextTick(ed,this)}
function ed(e){e.end()}Object.defineProperty(Ge.prototype,"destroyed",{get:function(){return this._readableState===void 0||this._writableState===void 0?!1:this.
_readableState.destroyed&&this._writableState.destroyed},set:function(e){this._readableState===void 0||this._writableState===void 0||(this._readableState.destroyed=
e,this._writableState.destroyed=e)}});Ge.prototype._destroy=function(e,t){this.push(null),this.end(),Go.nextTick(t,e)}});var wi=R(Ho=>{"use strict";var bi=gr().Buffer,Yo=bi.isEncoding||function(e){switch(e=""+e,e&&e.toLowerCase()){case"hex":case"utf8":case"utf-8":case"ascii":case"\
binary":case"base64":case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":case"raw":return!0;default:return!1}};function td(e){if(!e)return"utf8";for(var t;;)switch(e){case"\
utf8":case"utf-8":return"utf8";case"ucs2":case"ucs-2":case"utf16le":case"utf-16le":return"utf16le";case"latin1":case"binary":return"latin1";case"base64":case"as\
cii":case"hex":return e;default:if(t)return;e=(""+e).toLowerCase(),t=!0}}function rd(e){var t=td(e);if(typeof t!="string"&&(bi.isEncoding===Yo||!Yo(e)))throw new Error(
"Unknown encoding: "+e);return t||e}Ho.StringDecoder=br;function br(e){this.encoding=rd(e);var t;switch(this.encoding){case"utf16le":this.text=ld,this.end=sd,t=
4;break;case"utf8":this.fillLast=nd,t=4;break;case"base64":this.text=cd,this.end=fd,t=3;break;default:this.write=dd,this.end=ud;return}this.lastNeed=0,this.lastTotal=
0,this.lastChar=bi.allocUnsafe(t)}br.prototype.write=function(e){if(e.length===0)return"";var t,r;if(this.lastNeed){if(t=this.fillLast(e),t===void 0)return"";r=
this.lastNeed,this.lastNeed=0}else r=0;return r<e.length?t?t+this.text(e,r):this.text(e,r):t||""};br.prototype.end=Ad;br.prototype.text=od;br.prototype.fillLast=
function(e){if(this.lastNeed<=e.length)return e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,this.lastNeed),this.lastChar.toString(this.encoding,0,this.lastTotal);
e.copy(this.lastChar,this.lastTotal-this.lastNeed,0,e.length),this.lastNeed-=e.length};function yi(e){return e<=127?0:e>>5===6?2:e>>4===14?3:e>>3===30?4:e>>6===
2?-1:-2}function ad(e,t,r){var a=t.length-1;if(a<r)return 0;var i=yi(t[a]);return i>=0?(i>0&&(e.lastNeed=i-1),i):--a<r||i===-2?0:(i=yi(t[a]),i>=0?(i>0&&(e.lastNeed=
i-2),i):--a<r||i===-2?0:(i=yi(t[a]),i>=0?(i>0&&(i===2?i=0:e.lastNeed=i-3),i):0))}function id(e,t,r){if((t[0]&192)!==128)return e.lastNeed=0,"\uFFFD";if(e.lastNeed>
1&&t.length>1){if((t[1]&192)!==128)return e.lastNeed=1,"\uFFFD";if(e.lastNeed>2&&t.length>2&&(t[2]&192)!==128)return e.lastNeed=2,"\uFFFD"}}function nd(e){var t=this.
lastTotal-this.lastNeed,r=id(this,e,t);if(r!==void 0)return r;if(this.lastNeed<=e.length)return e.copy(this.lastChar,t,0,this.lastNeed),this.lastChar.toString(this.
encoding,0,this.lastTotal);e.copy(this.lastChar,t,0,e.length),this.lastNeed-=e.length}function od(e,t){var r=ad(this,e,t);if(!this.lastNeed)return e.toString("u\
tf8",t);this.lastTotal=r;var a=e.length-(r-this.lastNeed);return e.copy(this.lastChar,0,a),e.toString("utf8",t,a)}function Ad(e){var t=e&&e.length?this.write(e):
"";return this.lastNeed?t+"\uFFFD":t}function ld(e,t){if((e.length-t)%2===0){var r=e.toString("utf16le",t);if(r){var a=r.charCodeAt(r.length-1);if(a>=55296&&a<=
56319)return this.lastNeed=2,this.lastTotal=4,this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1],r.slice(0,-1)}return r}return this.lastNeed=1,this.lastTotal=
2,this.lastChar[0]=e[e.length-1],e.toString("utf16le",t,e.length-1)}function sd(e){var t=e&&e.length?this.write(e):"";if(this.lastNeed){var r=this.lastTotal-this.
lastNeed;return t+this.lastChar.toString("utf16le",0,r)}return t}function cd(e,t){var r=(e.length-t)%3;return r===0?e.toString("base64",t):(this.lastNeed=3-r,this.
lastTotal=3,r===1?this.lastChar[0]=e[e.length-1]:(this.lastChar[0]=e[e.length-2],this.lastChar[1]=e[e.length-1]),e.toString("base64",t,e.length-r))}function fd(e){
var t=e&&e.length?this.write(e):"";return this.lastNeed?t+this.lastChar.toString("base64",0,3-this.lastNeed):t}function dd(e){return e.toString(this.encoding)}function ud(e){
return e&&e.length?this.write(e):""}});var vi=R((fg,oA)=>{"use strict";var Mt=pr();oA.exports=Z;var hd=Bo(),wr;Z.ReadableState=tA;var cg=Xe("events").EventEmitter,jo=function(e,t){return e.listeners(
t).length},Di=Ai(),xr=gr().Buffer,pd=(typeof global<"u"?global:typeof window<"u"?window:typeof self<"u"?self:{}).Uint8Array||function(){};function gd(e){return xr.
from(e)}function md(e){return xr.isBuffer(e)||e instanceof pd}var $o=Object.create(St());$o.inherits=Ft();var xi=Xe("util"),Q=void 0;xi&&xi.debuglog?Q=xi.debuglog(
"stream"):Q=function(){};var vd=No(),eA=ui(),Et;$o.inherits(Z,Di);var Ci=["error","close","destroy","pause","resume"];function yd(e,t,r){if(typeof e.prependListener==
"function")return e.prependListener(t,r);!e._events||!e._events[t]?e.on(t,r):hd(e._events[t])?e._events[t].unshift(r):e._events[t]=[r,e._events[t]]}function tA(e,t){
wr=wr||ht(),e=e||{};var r=t instanceof wr;this.objectMode=!!e.objectMode,r&&(this.objectMode=this.objectMode||!!e.readableObjectMode);var a=e.highWaterMark,i=e.
readableHighWaterMark,A=this.objectMode?16:16*1024;a||a===0?this.highWaterMark=a:r&&(i||i===0)?this.highWaterMark=i:this.highWaterMark=A,this.highWaterMark=Math.
floor(this.highWaterMark),this.buffer=new vd,this.length=0,this.pipes=null,this.pipesCount=0,this.flowing=null,this.ended=!1,this.endEmitted=!1,this.reading=!1,
this.sync=!0,this.needReadable=!1,this.emittedReadable=!1,this.readableListening=!1,this.resumeScheduled=!1,this.destroyed=!1,this.defaultEncoding=e.defaultEncoding||
"utf8",this.awaitDrain=0,this.readingMore=!1,this.decoder=null,this.encoding=null,e.encoding&&(Et||(Et=wi().StringDecoder),this.decoder=new Et(e.encoding),this.
encoding=e.encoding)}function Z(e){if(wr=wr||ht(),!(this instanceof Z))return new Z(e);this._readableState=new tA(e,this),this.readable=!0,e&&(typeof e.read=="f\
unction"&&(this._read=e.read),typeof e.destroy=="function"&&(this._destroy=e.destroy)),Di.call(this)}Object.defineProperty(Z.prototype,"destroyed",{get:function(){
return this._readableState===void 0?!1:this._readableState.destroyed},set:function(e){this._readableState&&(this._readableState.destroyed=e)}});Z.prototype.destroy=
eA.destroy;Z.prototype._undestroy=eA.undestroy;Z.prototype._destroy=function(e,t){this.push(null),t(e)};Z.prototype.push=function(e,t){var r=this._readableState,
a;return r.objectMode?a=!0:typeof e=="string"&&(t=t||r.defaultEncoding,t!==r.encoding&&(e=xr.from(e,t),t=""),a=!0),rA(this,e,t,!1,a)};Z.prototype.unshift=function(e){
return rA(this,e,null,!0,!1)};function rA(e,t,r,a,i){var A=e._readableState;if(t===null)A.reading=!1,Cd(e,A);else{var l;i||(l=bd(A,t)),l?e.emit("error",l):A.objectMode||
t&&t.length>0?(typeof t!="string"&&!A.objectMode&&Object.getPrototypeOf(t)!==xr.prototype&&(t=gd(t)),a?A.endEmitted?e.emit("error",new Error("stream.unshift() a\
fter end event")):Li(e,A,t,!0):A.ended?e.emit("error",new Error("stream.push() after EOF")):(A.reading=!1,A.decoder&&!r?(t=A.decoder.write(t),A.objectMode||t.length!==
0?Li(e,A,t,!1):aA(e,A)):Li(e,A,t,!1))):a||(A.reading=!1)}return wd(A)}function Li(e,t,r,a){t.flowing&&t.length===0&&!t.sync?(e.emit("data",r),e.read(0)):(t.length+=
t.objectMode?1:r.length,a?t.buffer.unshift(r):t.buffer.push(r),t.needReadable&&da(e)),aA(e,t)}function bd(e,t){var r;return!md(t)&&typeof t!="string"&&t!==void 0&&
!e.objectMode&&(r=new TypeError("Invalid non-string/buffer chunk")),r}function wd(e){return!e.ended&&(e.needReadable||e.length<e.highWaterMark||e.length===0)}Z.
prototype.isPaused=function(){return this._readableState.flowing===!1};Z.prototype.setEncoding=function(e){return Et||(Et=wi().StringDecoder),this._readableState.
decoder=new Et(e),this._readableState.encoding=e,this};var Zo=8388608;function xd(e){return e>=Zo?e=Zo:(e--,e|=e>>>1,e|=e>>>2,e|=e>>>4,e|=e>>>8,e|=e>>>16,e++),e}
function Jo(e,t){return e<=0||t.length===0&&t.ended?0:t.objectMode?1:e!==e?t.flowing&&t.length?t.buffer.head.data.length:t.length:(e>t.highWaterMark&&(t.highWaterMark=
xd(e)),e<=t.length?e:t.ended?t.length:(t.needReadable=!0,0))}Z.prototype.read=function(e){Q("read",e),e=parseInt(e,10);var t=this._readableState,r=e;if(e!==0&&(t.
emittedReadable=!1),e===0&&t.needReadable&&(t.length>=t.highWaterMark||t.ended))return Q("read: emitReadable",t.length,t.ended),t.length===0&&t.ended?Bi(this):da(
this),null;if(e=Jo(e,t),e===0&&t.ended)return t.length===0&&Bi(this),null;var a=t.needReadable;Q("need readable",a),(t.length===0||t.length-e<t.highWaterMark)&&
(a=!0,Q("length less than watermark",a)),t.ended||t.reading?(a=!1,Q("reading or ended",a)):a&&(Q("do read"),t.reading=!0,t.sync=!0,t.length===0&&(t.needReadable=
!0),this._read(t.highWaterMark),t.sync=!1,t.reading||(e=Jo(r,t)));var i;return e>0?i=iA(e,t):i=null,i===null?(t.needReadable=!0,e=0):t.length-=e,t.length===0&&(t.
ended||(t.needReadable=!0),r!==e&&t.ended&&Bi(this)),i!==null&&this.emit("data",i),i};function Cd(e,t){if(!t.ended){if(t.decoder){var r=t.decoder.end();r&&r.length&&
(t.buffer.push(r),t.length+=t.objectMode?1:r.length)}t.ended=!0,da(e)}}function da(e){var t=e._readableState;t.needReadable=!1,t.emittedReadable||(Q("emitReadab\
le",t.flowing),t.emittedReadable=!0,t.sync?Mt.nextTick(Ko,e):Ko(e))}function Ko(e){Q("emit readable"),e.emit("readable"),_i(e)}function aA(e,t){t.readingMore||(t.
readingMore=!0,Mt.nextTick(Ld,e,t))}function Ld(e,t){for(var r=t.length;!t.reading&&!t.flowing&&!t.ended&&t.length<t.highWaterMark&&(Q("maybeReadMore read 0"),e.
read(0),r!==t.length);)r=t.length;t.readingMore=!1}Z.prototype._read=function(e){this.emit("error",new Error("_read() is not implemented"))};Z.prototype.pipe=function(e,t){
var r=this,a=this._readableState;switch(a.pipesCount){case 0:a.pipes=e;break;case 1:a.pipes=[a.pipes,e];break;default:a.pipes.push(e);break}a.pipesCount+=1,Q("p\
ipe count=%d opts=%j",a.pipesCount,t);var i=(!t||t.end!==!1)&&e!==process.stdout&&e!==process.stderr,A=i?s:b;a.endEmitted?Mt.nextTick(A):r.once("end",A),e.on("u\
npipe",l);function l(m,v){Q("onunpipe"),m===r&&v&&v.hasUnpiped===!1&&(v.hasUnpiped=!0,o())}function s(){Q("onend"),e.end()}var c=Bd(r);e.on("drain",c);var n=!1;
function o(){Q("cleanup"),e.removeListener("close",h),e.removeListener("finish",p),e.removeListener("drain",c),e.removeListener("error",u),e.removeListener("unp\
ipe",l),r.removeListener("end",s),r.removeListener("end",b),r.removeListener("data",d),n=!0,a.awaitDrain&&(!e._writableState||e._writableState.needDrain)&&c()}var f=!1;
r.on("data",d);function d(m){Q("ondata"),f=!1;var v=e.write(m);v===!1&&!f&&((a.pipesCount===1&&a.pipes===e||a.pipesCount>1&&nA(a.pipes,e)!==-1)&&!n&&(Q("false w\
rite response, pause",a.awaitDrain),a.awaitDrain++,f=!0),r.pause())}function u(m){Q("onerror",m),b(),e.removeListener("error",u),jo(e,"error")===0&&e.emit("erro\
r",m)}yd(e,"error",u);function h(){e.removeListener("finish",p),b()}e.once("close",h);function p(){Q("onfinish"),e.removeListener("close",h),b()}e.once("finish",
p);function b(){Q("unpipe"),r.unpipe(e)}return e.emit("pipe",r),a.flowing||(Q("pipe resume"),r.resume()),e};function Bd(e){return function(){var t=e._readableState;
Q("pipeOnDrain",t.awaitDrain),t.awaitDrain&&t.awaitDrain--,t.awaitDrain===0&&jo(e,"data")&&(t.flowing=!0,_i(e))}}Z.prototype.unpipe=function(e){var t=this._readableState,
r={hasUnpiped:!1};if(t.pipesCount===0)return this;if(t.pipesCount===1)return e&&e!==t.pipes?this:(e||(e=t.pipes),t.pipes=null,t.pipesCount=0,t.flowing=!1,e&&e.emit(
"unpipe",this,r),this);if(!e){var a=t.pipes,i=t.pipesCount;t.pipes=null,t.pipesCount=0,t.flowing=!1;for(var A=0;A<i;A++)a[A].emit("unpipe",this,{hasUnpiped:!1});
return this}var l=nA(t.pipes,e);return l===-1?this:(t.pipes.splice(l,1),t.pipesCount-=1,t.pipesCount===1&&(t.pipes=t.pipes[0]),e.emit("unpipe",this,r),this)};Z.
prototype.on=function(e,t){var r=Di.prototype.on.call(this,e,t);if(e==="data")this._readableState.flowing!==!1&&this.resume();else if(e==="readable"){var a=this.
_readableState;!a.endEmitted&&!a.readableListening&&(a.readableListening=a.needReadable=!0,a.emittedReadable=!1,a.reading?a.length&&da(this):Mt.nextTick(Dd,this))}
return r};Z.prototype.addListener=Z.prototype.on;function Dd(e){Q("readable nexttick read 0"),e.read(0)}Z.prototype.resume=function(){var e=this._readableState;
return e.flowing||(Q("resume"),e.flowing=!0,_d(this,e)),this};function _d(e,t){t.resumeScheduled||(t.resumeScheduled=!0,Mt.nextTick(kd,e,t))}function kd(e,t){t.
reading||(Q("resume read 0"),e.read(0)),t.resumeScheduled=!1,t.awaitDrain=0,e.emit("resume"),_i(e),t.flowing&&!t.reading&&e.read(0)}Z.prototype.pause=function(){
return Q("call pause flowing=%j",this._readableState.flowing),this._readableState.flowing!==!1&&(Q("pause"),this._readableState.flowing=!1,this.emit("pause")),this};
function _i(e){var t=e._readableState;for(Q("flow",t.flowing);t.flowing&&e.read()!==null;);}Z.prototype.wrap=function(e){var t=this,r=this._readableState,a=!1;e.
on("end",function(){if(Q("wrapped end"),r.decoder&&!r.ended){var l=r.decoder.end();l&&l.length&&t.push(l)}t.push(null)}),e.on("data",function(l){if(Q("wrapped d\
ata"),r.decoder&&(l=r.decoder.write(l)),!(r.objectMode&&l==null)&&!(!r.objectMode&&(!l||!l.length))){var s=t.push(l);s||(a=!0,e.pause())}});for(var i in e)this[i]===
void 0&&typeof e[i]=="function"&&(this[i]=(function(l){return function(){return e[l].apply(e,arguments)}})(i));for(var A=0;A<Ci.length;A++)e.on(Ci[A],this.emit.
bind(this,Ci[A]));return this._read=function(l){Q("wrapped _read",l),a&&(a=!1,e.resume())},this};Object.defineProperty(Z.prototype,"readableHighWaterMark",{enumerable:!1,
get:function(){return this._readableState.highWaterMark}});Z._fromList=iA;function iA(e,t){if(t.length===0)return null;var r;return t.objectMode?r=t.buffer.shift():
!e||e>=t.length?(t.decoder?r=t.buffer.join(""):t.buffer.length===1?r=t.buffer.head.data:r=t.buffer.concat(t.length),t.buffer.clear()):r=Rd(e,t.buffer,t.decoder),
r}function Rd(e,t,r){var a;return e<t.head.data.length?(a=t.head.data.slice(0,e),t.head.data=t.head.data.slice(e)):e===t.head.data.length?a=t.shift():a=r?Pd(e,t):
Nd(e,t),a}function Pd(e,t){var r=t.head,a=1,i=r.data;for(e-=i.length;r=r.next;){var A=r.data,l=e>A.length?A.length:e;if(l===A.length?i+=A:i+=A.slice(0,e),e-=l,e===
0){l===A.length?(++a,r.next?t.head=r.next:t.head=t.tail=null):(t.head=r,r.data=A.slice(l));break}++a}return t.length-=a,i}function Nd(e,t){var r=xr.allocUnsafe(
e),a=t.head,i=1;for(a.data.copy(r),e-=a.data.length;a=a.next;){var A=a.data,l=e>A.length?A.length:e;if(A.copy(r,r.length-e,0,l),e-=l,e===0){l===A.length?(++i,a.
next?t.head=a.next:t.head=t.tail=null):(t.head=a,a.data=A.slice(l));break}++i}return t.length-=i,r}function Bi(e){var t=e._readableState;if(t.length>0)throw new Error(
'"endReadable()" called on non-empty stream');t.endEmitted||(t.ended=!0,Mt.nextTick(Sd,t,e))}function Sd(e,t){!e.endEmitted&&e.length===0&&(e.endEmitted=!0,t.readable=
!1,t.emit("end"))}function nA(e,t){for(var r=0,a=e.length;r<a;r++)if(e[r]===t)return r;return-1}});var ki=R((dg,sA)=>{"use strict";sA.exports=Qe;var ua=ht(),lA=Object.create(St());lA.inherits=Ft();lA.inherits(Qe,ua);function Fd(e,t){var r=this._transformState;
r.transforming=!1;var a=r.writecb;if(!a)return this.emit("error",new Error("write callback called multiple times"));r.writechunk=null,r.writecb=null,t!=null&&this.
push(t),a(e);var i=this._readableState;i.reading=!1,(i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}function Qe(e){if(!(this instanceof Qe))
return new Qe(e);ua.call(this,e),this._transformState={afterTransform:Fd.bind(this),needTransform:!1,transforming:!1,writecb:null,writechunk:null,writeencoding:null},
this._readableState.needReadable=!0,this._readableState.sync=!1,e&&(typeof e.transform=="function"&&(this._transform=e.transform),typeof e.flush=="function"&&(this.
_flush=e.flush)),this.on("prefinish",Td)}function Td(){var e=this;typeof this._flush=="function"?this._flush(function(t,r){AA(e,t,r)}):AA(this,null,null)}Qe.prototype.
push=function(e,t){return this._transformState.needTransform=!1,ua.prototype.push.call(this,e,t)};Qe.prototype._transform=function(e,t,r){throw new Error("_tran\
sform() is not implemented")};Qe.prototype._write=function(e,t,r){var a=this._transformState;if(a.writecb=r,a.writechunk=e,a.writeencoding=t,!a.transforming){var i=this.
_readableState;(a.needTransform||i.needReadable||i.length<i.highWaterMark)&&this._read(i.highWaterMark)}};Qe.prototype._read=function(e){var t=this._transformState;
t.writechunk!==null&&t.writecb&&!t.transforming?(t.transforming=!0,this._transform(t.writechunk,t.writeencoding,t.afterTransform)):t.needTransform=!0};Qe.prototype.
_destroy=function(e,t){var r=this;ua.prototype._destroy.call(this,e,function(a){t(a),r.emit("close")})};function AA(e,t,r){if(t)return e.emit("error",t);if(r!=null&&
e.push(r),e._writableState.length)throw new Error("Calling transform done when ws.length != 0");if(e._transformState.transforming)throw new Error("Calling trans\
form done when still transforming");return e.push(null)}});var uA=R((ug,dA)=>{"use strict";dA.exports=Cr;var cA=ki(),fA=Object.create(St());fA.inherits=Ft();fA.inherits(Cr,cA);function Cr(e){if(!(this instanceof Cr))return new Cr(
e);cA.call(this,e)}Cr.prototype._transform=function(e,t,r){r(null,e)}});var Ri=R((oe,ha)=>{var Se=Xe("stream");process.env.READABLE_STREAM==="disable"&&Se?(ha.exports=Se,oe=ha.exports=Se.Readable,oe.Readable=Se.Readable,oe.Writable=
Se.Writable,oe.Duplex=Se.Duplex,oe.Transform=Se.Transform,oe.PassThrough=Se.PassThrough,oe.Stream=Se):(oe=ha.exports=vi(),oe.Stream=Se||oe,oe.Readable=oe,oe.Writable=
pi(),oe.Duplex=ht(),oe.Transform=ki(),oe.PassThrough=uA())});var qe=R(pe=>{"use strict";pe.base64=!0;pe.array=!0;pe.string=!0;pe.arraybuffer=typeof ArrayBuffer<"u"&&typeof Uint8Array<"u";pe.nodebuffer=typeof Buffer<"u";pe.
uint8array=typeof Uint8Array<"u";if(typeof ArrayBuffer>"u")pe.blob=!1;else{Pi=new ArrayBuffer(0);try{pe.blob=new Blob([Pi],{type:"application/zip"}).size===0}catch{
try{hA=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||self.MSBlobBuilder,Ni=new hA,Ni.append(Pi),pe.blob=Ni.getBlob("application/zip").size===0}catch{
pe.blob=!1}}}var Pi,hA,Ni;try{pe.nodestream=!!Ri().Readable}catch{pe.nodestream=!1}});var Fi=R(Si=>{"use strict";var Ed=K(),Md=qe(),Fe="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";Si.encode=function(e){for(var t=[],r,a,i,A,
l,s,c,n=0,o=e.length,f=o,d=Ed.getTypeOf(e)!=="string";n<e.length;)f=o-n,d?(r=e[n++],a=n<o?e[n++]:0,i=n<o?e[n++]:0):(r=e.charCodeAt(n++),a=n<o?e.charCodeAt(n++):
0,i=n<o?e.charCodeAt(n++):0),A=r>>2,l=(r&3)<<4|a>>4,s=f>1?(a&15)<<2|i>>6:64,c=f>2?i&63:64,t.push(Fe.charAt(A)+Fe.charAt(l)+Fe.charAt(s)+Fe.charAt(c));return t.join(
"")};Si.decode=function(e){var t,r,a,i,A,l,s,c=0,n=0,o="data:";if(e.substr(0,o.length)===o)throw new Error("Invalid base64 input, it looks like a data url.");e=
e.replace(/[^A-Za-z0-9+/=]/g,"");var f=e.length*3/4;if(e.charAt(e.length-1)===Fe.charAt(64)&&f--,e.charAt(e.length-2)===Fe.charAt(64)&&f--,f%1!==0)throw new Error(
"Invalid base64 input, bad content length.");var d;for(Md.uint8array?d=new Uint8Array(f|0):d=new Array(f|0);c<e.length;)i=Fe.indexOf(e.charAt(c++)),A=Fe.indexOf(
e.charAt(c++)),l=Fe.indexOf(e.charAt(c++)),s=Fe.indexOf(e.charAt(c++)),t=i<<2|A>>4,r=(A&15)<<4|l>>2,a=(l&3)<<6|s,d[n++]=t,l!==64&&(d[n++]=r),s!==64&&(d[n++]=a);
return d}});var Lr=R((gg,pA)=>{"use strict";pA.exports={isNode:typeof Buffer<"u",newBufferFrom:function(e,t){if(Buffer.from&&Buffer.from!==Uint8Array.from)return Buffer.from(
e,t);if(typeof e=="number")throw new Error('The "data" argument must not be a number');return new Buffer(e,t)},allocBuffer:function(e){if(Buffer.alloc)return Buffer.
alloc(e);var t=new Buffer(e);return t.fill(0),t},isBuffer:function(e){return Buffer.isBuffer(e)},isStream:function(e){return e&&typeof e.on=="function"&&typeof e.
pause=="function"&&typeof e.resume=="function"}}});var yA=R((mg,vA)=>{"use strict";var gA=global.MutationObserver||global.WebKitMutationObserver,It;process.browser?gA?(Ti=0,mA=new gA(Br),Ei=global.document.createTextNode(
""),mA.observe(Ei,{characterData:!0}),It=function(){Ei.data=Ti=++Ti%2}):!global.setImmediate&&typeof global.MessageChannel<"u"?(Mi=new global.MessageChannel,Mi.
port1.onmessage=Br,It=function(){Mi.port2.postMessage(0)}):"document"in global&&"onreadystatechange"in global.document.createElement("script")?It=function(){var e=global.
document.createElement("script");e.onreadystatechange=function(){Br(),e.onreadystatechange=null,e.parentNode.removeChild(e),e=null},global.document.documentElement.
appendChild(e)}:It=function(){setTimeout(Br,0)}:It=function(){process.nextTick(Br)};var Ti,mA,Ei,Mi,Ii,Dr=[];function Br(){Ii=!0;for(var e,t,r=Dr.length;r;){for(t=
Dr,Dr=[],e=-1;++e<r;)t[e]();r=Dr.length}Ii=!1}vA.exports=Id;function Id(e){Dr.push(e)===1&&!Ii&&It()}});var DA=R((vg,BA)=>{"use strict";var bA=yA();function zt(){}var ce={},wA=["REJECTED"],zi=["FULFILLED"],xA=["PENDING"];process.browser||(_r=["UNHANDLED"]);var _r;
BA.exports=et;function et(e){if(typeof e!="function")throw new TypeError("resolver must be a function");this.state=xA,this.queue=[],this.outcome=void 0,process.
browser||(this.handled=_r),e!==zt&&CA(this,e)}et.prototype.finally=function(e){if(typeof e!="function")return this;var t=this.constructor;return this.then(r,a);
function r(i){function A(){return i}return t.resolve(e()).then(A)}function a(i){function A(){throw i}return t.resolve(e()).then(A)}};et.prototype.catch=function(e){
return this.then(null,e)};et.prototype.then=function(e,t){if(typeof e!="function"&&this.state===zi||typeof t!="function"&&this.state===wA)return this;var r=new this.
constructor(zt);if(process.browser||this.handled===_r&&(this.handled=null),this.state!==xA){var a=this.state===zi?e:t;Ui(r,a,this.outcome)}else this.queue.push(
new kr(r,e,t));return r};function kr(e,t,r){this.promise=e,typeof t=="function"&&(this.onFulfilled=t,this.callFulfilled=this.otherCallFulfilled),typeof r=="func\
tion"&&(this.onRejected=r,this.callRejected=this.otherCallRejected)}kr.prototype.callFulfilled=function(e){ce.resolve(this.promise,e)};kr.prototype.otherCallFulfilled=
function(e){Ui(this.promise,this.onFulfilled,e)};kr.prototype.callRejected=function(e){ce.reject(this.promise,e)};kr.prototype.otherCallRejected=function(e){Ui(
this.promise,this.onRejected,e)};function Ui(e,t,r){bA(function(){var a;try{a=t(r)}catch(i){return ce.reject(e,i)}a===e?ce.reject(e,new TypeError("Cannot resolv\
e promise with itself")):ce.resolve(e,a)})}ce.resolve=function(e,t){var r=LA(zd,t);if(r.status==="error")return ce.reject(e,r.value);var a=r.value;if(a)CA(e,a);else{
e.state=zi,e.outcome=t;for(var i=-1,A=e.queue.length;++i<A;)e.queue[i].callFulfilled(t)}return e};ce.reject=function(e,t){e.state=wA,e.outcome=t,process.browser||
e.handled===_r&&bA(function(){e.handled===_r&&process.emit("unhandledRejection",t,e)});for(var r=-1,a=e.queue.length;++r<a;)e.queue[r].callRejected(t);return e};
function zd(e){var t=e&&e.then;if(e&&(typeof e=="object"||typeof e=="function")&&typeof t=="function")return function(){t.apply(e,arguments)}}function CA(e,t){var r=!1;
function a(s){r||(r=!0,ce.reject(e,s))}function i(s){r||(r=!0,ce.resolve(e,s))}function A(){t(i,a)}var l=LA(A);l.status==="error"&&a(l.value)}function LA(e,t){var r={};
try{r.value=e(t),r.status="success"}catch(a){r.status="error",r.value=a}return r}et.resolve=Ud;function Ud(e){return e instanceof this?e:ce.resolve(new this(zt),
e)}et.reject=Od;function Od(e){var t=new this(zt);return ce.reject(t,e)}et.all=Xd;function Xd(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Arra\
y]")return this.reject(new TypeError("must be an array"));var r=e.length,a=!1;if(!r)return this.resolve([]);for(var i=new Array(r),A=0,l=-1,s=new this(zt);++l<r;)
c(e[l],l);return s;function c(n,o){t.resolve(n).then(f,function(d){a||(a=!0,ce.reject(s,d))});function f(d){i[o]=d,++A===r&&!a&&(a=!0,ce.resolve(s,i))}}}et.race=
Wd;function Wd(e){var t=this;if(Object.prototype.toString.call(e)!=="[object Array]")return this.reject(new TypeError("must be an array"));var r=e.length,a=!1;if(!r)
return this.resolve([]);for(var i=-1,A=new this(zt);++i<r;)l(e[i]);return A;function l(s){t.resolve(s).then(function(c){a||(a=!0,ce.resolve(A,c))},function(c){a||
(a=!0,ce.reject(A,c))})}}});var Ut=R((yg,_A)=>{"use strict";var Oi=null;typeof Promise<"u"?Oi=Promise:Oi=DA();_A.exports={Promise:Oi}});var RA=R(kA=>{(function(e,t){"use strict";if(e.setImmediate)return;var r=1,a={},i=!1,A=e.document,l;function s(v){typeof v!="function"&&(v=new Function(""+v));for(var y=new Array(
arguments.length-1),w=0;w<y.length;w++)y[w]=arguments[w+1];var g={callback:v,args:y};return a[r]=g,l(r),r++}function c(v){delete a[v]}function n(v){var y=v.callback,
w=v.args;switch(w.length){case 0:y();break;case 1:y(w[0]);break;case 2:y(w[0],w[1]);break;case 3:y(w[0],w[1],w[2]);break;default:y.apply(t,w);break}}function o(v){
if(i)setTimeout(o,0,v);else{var y=a[v];if(y){i=!0;try{n(y)}finally{c(v),i=!1}}}}function f(){l=function(v){process.nextTick(function(){o(v)})}}function d(){if(e.
postMessage&&!e.importScripts){var v=!0,y=e.onmessage;return e.onmessage=function(){v=!1},e.postMessage("","*"),e.onmessage=y,v}}function u(){var v="setImmediat\
e$"+Math.random()+"$",y=function(w){w.source===e&&typeof w.data=="string"&&w.data.indexOf(v)===0&&o(+w.data.slice(v.length))};e.addEventListener?e.addEventListener(
"message",y,!1):e.attachEvent("onmessage",y),l=function(w){e.postMessage(v+w,"*")}}function h(){var v=new MessageChannel;v.port1.onmessage=function(y){var w=y.data;
o(w)},l=function(y){v.port2.postMessage(y)}}function p(){var v=A.documentElement;l=function(y){var w=A.createElement("script");w.onreadystatechange=function(){o(
y),w.onreadystatechange=null,v.removeChild(w),w=null},v.appendChild(w)}}function b(){l=function(v){setTimeout(o,0,v)}}var m=Object.getPrototypeOf&&Object.getPrototypeOf(
e);m=m&&m.setTimeout?m:e,{}.toString.call(e.process)==="[object process]"?f():d()?u():e.MessageChannel?h():A&&"onreadystatechange"in A.createElement("script")?p():
b(),m.setImmediate=s,m.clearImmediate=c})(typeof self>"u"?typeof global>"u"?kA:global:self)});var K=R(re=>{"use strict";var tt=qe(),Gd=Fi(),Ot=Lr(),Xi=Ut();RA();function Qd(e){var t=null;return tt.uint8array?t=new Uint8Array(e.length):t=new Array(e.length),
ga(e,t)}re.newBlob=function(e,t){re.checkSupport("blob");try{return new Blob([e],{type:t})}catch{try{var r=self.BlobBuilder||self.WebKitBlobBuilder||self.MozBlobBuilder||
self.MSBlobBuilder,a=new r;return a.append(e),a.getBlob(t)}catch{throw new Error("Bug : can't construct the Blob.")}}};function Rr(e){return e}function ga(e,t){
for(var r=0;r<e.length;++r)t[r]=e.charCodeAt(r)&255;return t}var pa={stringifyByChunk:function(e,t,r){var a=[],i=0,A=e.length;if(A<=r)return String.fromCharCode.
apply(null,e);for(;i<A;)t==="array"||t==="nodebuffer"?a.push(String.fromCharCode.apply(null,e.slice(i,Math.min(i+r,A)))):a.push(String.fromCharCode.apply(null,e.
subarray(i,Math.min(i+r,A)))),i+=r;return a.join("")},stringifyByChar:function(e){for(var t="",r=0;r<e.length;r++)t+=String.fromCharCode(e[r]);return t},applyCanBeUsed:{
uint8array:(function(){try{return tt.uint8array&&String.fromCharCode.apply(null,new Uint8Array(1)).length===1}catch{return!1}})(),nodebuffer:(function(){try{return tt.
nodebuffer&&String.fromCharCode.apply(null,Ot.allocBuffer(1)).length===1}catch{return!1}})()}};function Pr(e){var t=65536,r=re.getTypeOf(e),a=!0;if(r==="uint8ar\
ray"?a=pa.applyCanBeUsed.uint8array:r==="nodebuffer"&&(a=pa.applyCanBeUsed.nodebuffer),a)for(;t>1;)try{return pa.stringifyByChunk(e,r,t)}catch{t=Math.floor(t/2)}
return pa.stringifyByChar(e)}re.applyFromCharCode=Pr;function ma(e,t){for(var r=0;r<e.length;r++)t[r]=e[r];return t}var rt={};rt.string={string:Rr,array:function(e){
return ga(e,new Array(e.length))},arraybuffer:function(e){return rt.string.uint8array(e).buffer},uint8array:function(e){return ga(e,new Uint8Array(e.length))},nodebuffer:function(e){
return ga(e,Ot.allocBuffer(e.length))}};rt.array={string:Pr,array:Rr,arraybuffer:function(e){return new Uint8Array(e).buffer},uint8array:function(e){return new Uint8Array(
e)},nodebuffer:function(e){return Ot.newBufferFrom(e)}};rt.arraybuffer={string:function(e){return Pr(new Uint8Array(e))},array:function(e){return ma(new Uint8Array(
e),new Array(e.byteLength))},arraybuffer:Rr,uint8array:function(e){return new Uint8Array(e)},nodebuffer:function(e){return Ot.newBufferFrom(new Uint8Array(e))}};
rt.uint8array={string:Pr,array:function(e){return ma(e,new Array(e.length))},arraybuffer:function(e){return e.buffer},uint8array:Rr,nodebuffer:function(e){return Ot.
newBufferFrom(e)}};rt.nodebuffer={string:Pr,array:function(e){return ma(e,new Array(e.length))},arraybuffer:function(e){return rt.nodebuffer.uint8array(e).buffer},
uint8array:function(e){return ma(e,new Uint8Array(e.length))},nodebuffer:Rr};re.transformTo=function(e,t){if(t||(t=""),!e)return t;re.checkSupport(e);var r=re.getTypeOf(
t),a=rt[r][e](t);return a};re.resolve=function(e){for(var t=e.split("/"),r=[],a=0;a<t.length;a++){var i=t[a];i==="."||i===""&&a!==0&&a!==t.length-1||(i===".."?r.
pop():r.push(i))}return r.join("/")};re.getTypeOf=function(e){if(typeof e=="string")return"string";if(Object.prototype.toString.call(e)==="[object Array]")return"\
array";if(tt.nodebuffer&&Ot.isBuffer(e))return"nodebuffer";if(tt.uint8array&&e instanceof Uint8Array)return"uint8array";if(tt.arraybuffer&&e instanceof ArrayBuffer)
return"arraybuffer"};re.checkSupport=function(e){var t=tt[e.toLowerCase()];if(!t)throw new Error(e+" is not supported by this platform")};re.MAX_VALUE_16BITS=65535;
re.MAX_VALUE_32BITS=-1;re.pretty=function(e){var t="",r,a;for(a=0;a<(e||"").length;a++)r=e.charCodeAt(a),t+="\\x"+(r<16?"0":"")+r.toString(16).toUpperCase();return t};
re.delay=function(e,t,r){setImmediate(function(){e.apply(r||null,t||[])})};re.inherits=function(e,t){var r=function(){};r.prototype=t.prototype,e.prototype=new r};
re.extend=function(){var e={},t,r;for(t=0;t<arguments.length;t++)for(r in arguments[t])Object.prototype.hasOwnProperty.call(arguments[t],r)&&typeof e[r]>"u"&&(e[r]=
arguments[t][r]);return e};re.prepareContent=function(e,t,r,a,i){var A=Xi.Promise.resolve(t).then(function(l){var s=tt.blob&&(l instanceof Blob||["[object File]",
"[object Blob]"].indexOf(Object.prototype.toString.call(l))!==-1);return s&&typeof FileReader<"u"?new Xi.Promise(function(c,n){var o=new FileReader;o.onload=function(f){
c(f.target.result)},o.onerror=function(f){n(f.target.error)},o.readAsArrayBuffer(l)}):l});return A.then(function(l){var s=re.getTypeOf(l);return s?(s==="arraybu\
ffer"?l=re.transformTo("uint8array",l):s==="string"&&(i?l=Gd.decode(l):r&&a!==!0&&(l=Qd(l))),l):Xi.Promise.reject(new Error("Can't read the data of '"+e+"'. Is \
it in a supported JavaScript type (String, Blob, ArrayBuffer, etc) ?"))})}});var ge=R((xg,NA)=>{"use strict";function PA(e){this.name=e||"default",this.streamInfo={},this.generatedError=null,this.extraStreamInfo={},this.isPaused=!0,this.
isFinished=!1,this.isLocked=!1,this._listeners={data:[],end:[],error:[]},this.previous=null}PA.prototype={push:function(e){this.emit("data",e)},end:function(){if(this.
isFinished)return!1;this.flush();try{this.emit("end"),this.cleanUp(),this.isFinished=!0}catch(e){this.emit("error",e)}return!0},error:function(e){return this.isFinished?
!1:(this.isPaused?this.generatedError=e:(this.isFinished=!0,this.emit("error",e),this.previous&&this.previous.error(e),this.cleanUp()),!0)},on:function(e,t){return this.
_listeners[e].push(t),this},cleanUp:function(){this.streamInfo=this.generatedError=this.extraStreamInfo=null,this._listeners=[]},emit:function(e,t){if(this._listeners[e])
for(var r=0;r<this._listeners[e].length;r++)this._listeners[e][r].call(this,t)},pipe:function(e){return e.registerPrevious(this)},registerPrevious:function(e){if(this.
isLocked)throw new Error("The stream '"+this+"' has already been used.");this.streamInfo=e.streamInfo,this.mergeStreamInfo(),this.previous=e;var t=this;return e.
on("data",function(r){t.processChunk(r)}),e.on("end",function(){t.end()}),e.on("error",function(r){t.error(r)}),this},pause:function(){return this.isPaused||this.
isFinished?!1:(this.isPaused=!0,this.previous&&this.previous.pause(),!0)},resume:function(){if(!this.isPaused||this.isFinished)return!1;this.isPaused=!1;var e=!1;
return this.generatedError&&(this.error(this.generatedError),e=!0),this.previous&&this.previous.resume(),!e},flush:function(){},processChunk:function(e){this.push(
e)},withStreamInfo:function(e,t){return this.extraStreamInfo[e]=t,this.mergeStreamInfo(),this},mergeStreamInfo:function(){for(var e in this.extraStreamInfo)Object.
prototype.hasOwnProperty.call(this.extraStreamInfo,e)&&(this.streamInfo[e]=this.extraStreamInfo[e])},lock:function(){if(this.isLocked)throw new Error("The strea\
m '"+this+"' has already been used.");this.isLocked=!0,this.previous&&this.previous.lock()},toString:function(){var e="Worker "+this.name;return this.previous?this.
previous+" -> "+e:e}};NA.exports=PA});var Wt=R(at=>{"use strict";var Xt=K(),pt=qe(),qd=Lr(),va=ge(),Nr=new Array(256);for(Ve=0;Ve<256;Ve++)Nr[Ve]=Ve>=252?6:Ve>=248?5:Ve>=240?4:Ve>=224?3:Ve>=192?2:1;
var Ve;Nr[254]=Nr[254]=1;var Vd=function(e){var t,r,a,i,A,l=e.length,s=0;for(i=0;i<l;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===
56320&&(r=65536+(r-55296<<10)+(a-56320),i++)),s+=r<128?1:r<2048?2:r<65536?3:4;for(pt.uint8array?t=new Uint8Array(s):t=new Array(s),A=0,i=0;A<s;i++)r=e.charCodeAt(
i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=65536+(r-55296<<10)+(a-56320),i++)),r<128?t[A++]=r:r<2048?(t[A++]=192|r>>>6,t[A++]=128|r&
63):r<65536?(t[A++]=224|r>>>12,t[A++]=128|r>>>6&63,t[A++]=128|r&63):(t[A++]=240|r>>>18,t[A++]=128|r>>>12&63,t[A++]=128|r>>>6&63,t[A++]=128|r&63);return t},Yd=function(e,t){
var r;for(t=t||e.length,t>e.length&&(t=e.length),r=t-1;r>=0&&(e[r]&192)===128;)r--;return r<0||r===0?t:r+Nr[e[r]]>t?r:t},Hd=function(e){var t,r,a,i,A=e.length,l=new Array(
A*2);for(r=0,t=0;t<A;){if(a=e[t++],a<128){l[r++]=a;continue}if(i=Nr[a],i>4){l[r++]=65533,t+=i-1;continue}for(a&=i===2?31:i===3?15:7;i>1&&t<A;)a=a<<6|e[t++]&63,i--;
if(i>1){l[r++]=65533;continue}a<65536?l[r++]=a:(a-=65536,l[r++]=55296|a>>10&1023,l[r++]=56320|a&1023)}return l.length!==r&&(l.subarray?l=l.subarray(0,r):l.length=
r),Xt.applyFromCharCode(l)};at.utf8encode=function(t){return pt.nodebuffer?qd.newBufferFrom(t,"utf-8"):Vd(t)};at.utf8decode=function(t){return pt.nodebuffer?Xt.
transformTo("nodebuffer",t).toString("utf-8"):(t=Xt.transformTo(pt.uint8array?"uint8array":"array",t),Hd(t))};function ya(){va.call(this,"utf-8 decode"),this.leftOver=
null}Xt.inherits(ya,va);ya.prototype.processChunk=function(e){var t=Xt.transformTo(pt.uint8array?"uint8array":"array",e.data);if(this.leftOver&&this.leftOver.length){
if(pt.uint8array){var r=t;t=new Uint8Array(r.length+this.leftOver.length),t.set(this.leftOver,0),t.set(r,this.leftOver.length)}else t=this.leftOver.concat(t);this.
leftOver=null}var a=Yd(t),i=t;a!==t.length&&(pt.uint8array?(i=t.subarray(0,a),this.leftOver=t.subarray(a,t.length)):(i=t.slice(0,a),this.leftOver=t.slice(a,t.length))),
this.push({data:at.utf8decode(i),meta:e.meta})};ya.prototype.flush=function(){this.leftOver&&this.leftOver.length&&(this.push({data:at.utf8decode(this.leftOver),
meta:{}}),this.leftOver=null)};at.Utf8DecodeWorker=ya;function Wi(){va.call(this,"utf-8 encode")}Xt.inherits(Wi,va);Wi.prototype.processChunk=function(e){this.push(
{data:at.utf8encode(e.data),meta:e.meta})};at.Utf8EncodeWorker=Wi});var EA=R((Lg,TA)=>{"use strict";var SA=ge(),FA=K();function Gi(e){SA.call(this,"ConvertWorker to "+e),this.destType=e}FA.inherits(Gi,SA);Gi.prototype.processChunk=
function(e){this.push({data:FA.transformTo(this.destType,e.data),meta:e.meta})};TA.exports=Gi});var zA=R((Bg,IA)=>{"use strict";var MA=Ri().Readable,Zd=K();Zd.inherits(Qi,MA);function Qi(e,t,r){MA.call(this,t),this._helper=e;var a=this;e.on("data",function(i,A){
a.push(i)||a._helper.pause(),r&&r(A)}).on("error",function(i){a.emit("error",i)}).on("end",function(){a.push(null)})}Qi.prototype._read=function(){this._helper.
resume()};IA.exports=Qi});var qi=R((Dg,XA)=>{"use strict";var gt=K(),Jd=EA(),Kd=ge(),jd=Fi(),$d=qe(),eu=Ut(),UA=null;if($d.nodestream)try{UA=zA()}catch{}function tu(e,t,r){switch(e){case"\
blob":return gt.newBlob(gt.transformTo("arraybuffer",t),r);case"base64":return jd.encode(t);default:return gt.transformTo(e,t)}}function ru(e,t){var r,a=0,i=null,
A=0;for(r=0;r<t.length;r++)A+=t[r].length;switch(e){case"string":return t.join("");case"array":return Array.prototype.concat.apply([],t);case"uint8array":for(i=
new Uint8Array(A),r=0;r<t.length;r++)i.set(t[r],a),a+=t[r].length;return i;case"nodebuffer":return Buffer.concat(t);default:throw new Error("concat : unsupporte\
d type '"+e+"'")}}function au(e,t){return new eu.Promise(function(r,a){var i=[],A=e._internalType,l=e._outputType,s=e._mimeType;e.on("data",function(c,n){i.push(
c),t&&t(n)}).on("error",function(c){i=[],a(c)}).on("end",function(){try{var c=tu(l,ru(A,i),s);r(c)}catch(n){a(n)}i=[]}).resume()})}function OA(e,t,r){var a=t;switch(t){case"\
blob":case"arraybuffer":a="uint8array";break;case"base64":a="string";break}try{this._internalType=a,this._outputType=t,this._mimeType=r,gt.checkSupport(a),this.
_worker=e.pipe(new Jd(a)),e.lock()}catch(i){this._worker=new Kd("error"),this._worker.error(i)}}OA.prototype={accumulate:function(e){return au(this,e)},on:function(e,t){
var r=this;return e==="data"?this._worker.on(e,function(a){t.call(r,a.data,a.meta)}):this._worker.on(e,function(){gt.delay(t,arguments,r)}),this},resume:function(){
return gt.delay(this._worker.resume,[],this._worker),this},pause:function(){return this._worker.pause(),this},toNodejsStream:function(e){if(gt.checkSupport("nod\
estream"),this._outputType!=="nodebuffer")throw new Error(this._outputType+" is not supported by this method");return new UA(this,{objectMode:this._outputType!==
"nodebuffer"},e)}};XA.exports=OA});var Vi=R(_e=>{"use strict";_e.base64=!1;_e.binary=!1;_e.dir=!1;_e.createFolders=!0;_e.date=null;_e.compression=null;_e.compressionOptions=null;_e.comment=null;_e.
unixPermissions=null;_e.dosPermissions=null});var Yi=R((kg,WA)=>{"use strict";var ba=K(),wa=ge(),iu=16*1024;function Gt(e){wa.call(this,"DataWorker");var t=this;this.dataIsReady=!1,this.index=0,this.max=0,this.
data=null,this.type="",this._tickScheduled=!1,e.then(function(r){t.dataIsReady=!0,t.data=r,t.max=r&&r.length||0,t.type=ba.getTypeOf(r),t.isPaused||t._tickAndRepeat()},
function(r){t.error(r)})}ba.inherits(Gt,wa);Gt.prototype.cleanUp=function(){wa.prototype.cleanUp.call(this),this.data=null};Gt.prototype.resume=function(){return wa.
prototype.resume.call(this)?(!this._tickScheduled&&this.dataIsReady&&(this._tickScheduled=!0,ba.delay(this._tickAndRepeat,[],this)),!0):!1};Gt.prototype._tickAndRepeat=
function(){this._tickScheduled=!1,!(this.isPaused||this.isFinished)&&(this._tick(),this.isFinished||(ba.delay(this._tickAndRepeat,[],this),this._tickScheduled=!0))};
Gt.prototype._tick=function(){if(this.isPaused||this.isFinished)return!1;var e=iu,t=null,r=Math.min(this.max,this.index+e);if(this.index>=this.max)return this.end();
switch(this.type){case"string":t=this.data.substring(this.index,r);break;case"uint8array":t=this.data.subarray(this.index,r);break;case"array":case"nodebuffer":
t=this.data.slice(this.index,r);break}return this.index=r,this.push({data:t,meta:{percent:this.max?this.index/this.max*100:0}})};WA.exports=Gt});var xa=R((Rg,QA)=>{"use strict";var nu=K();function ou(){for(var e,t=[],r=0;r<256;r++){e=r;for(var a=0;a<8;a++)e=e&1?3988292384^e>>>1:e>>>1;t[r]=e}return t}var GA=ou();
function Au(e,t,r,a){var i=GA,A=a+r;e=e^-1;for(var l=a;l<A;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}function lu(e,t,r,a){var i=GA,A=a+r;e=e^-1;for(var l=a;l<A;l++)
e=e>>>8^i[(e^t.charCodeAt(l))&255];return e^-1}QA.exports=function(t,r){if(typeof t>"u"||!t.length)return 0;var a=nu.getTypeOf(t)!=="string";return a?Au(r|0,t,t.
length,0):lu(r|0,t,t.length,0)}});var Zi=R((Pg,VA)=>{"use strict";var qA=ge(),su=xa(),cu=K();function Hi(){qA.call(this,"Crc32Probe"),this.withStreamInfo("crc32",0)}cu.inherits(Hi,qA);Hi.prototype.
processChunk=function(e){this.streamInfo.crc32=su(e.data,this.streamInfo.crc32||0),this.push(e)};VA.exports=Hi});var HA=R((Ng,YA)=>{"use strict";var fu=K(),Ji=ge();function Ki(e){Ji.call(this,"DataLengthProbe for "+e),this.propName=e,this.withStreamInfo(e,0)}fu.inherits(Ki,
Ji);Ki.prototype.processChunk=function(e){if(e){var t=this.streamInfo[this.propName]||0;this.streamInfo[this.propName]=t+e.data.length}Ji.prototype.processChunk.
call(this,e)};YA.exports=Ki});var Ca=R((Sg,KA)=>{"use strict";var ZA=Ut(),JA=Yi(),du=Zi(),ji=HA();function $i(e,t,r,a,i){this.compressedSize=e,this.uncompressedSize=t,this.crc32=r,this.compression=
a,this.compressedContent=i}$i.prototype={getContentWorker:function(){var e=new JA(ZA.Promise.resolve(this.compressedContent)).pipe(this.compression.uncompressWorker()).
pipe(new ji("data_length")),t=this;return e.on("end",function(){if(this.streamInfo.data_length!==t.uncompressedSize)throw new Error("Bug : uncompressed data siz\
e mismatch")}),e},getCompressedWorker:function(){return new JA(ZA.Promise.resolve(this.compressedContent)).withStreamInfo("compressedSize",this.compressedSize).
withStreamInfo("uncompressedSize",this.uncompressedSize).withStreamInfo("crc32",this.crc32).withStreamInfo("compression",this.compression)}};$i.createWorkerFrom=
function(e,t,r){return e.pipe(new du).pipe(new ji("uncompressedSize")).pipe(t.compressWorker(r)).pipe(new ji("compressedSize")).withStreamInfo("compression",t)};
KA.exports=$i});var tl=R((Fg,el)=>{"use strict";var uu=qi(),hu=Yi(),en=Wt(),tn=Ca(),jA=ge(),rn=function(e,t,r){this.name=e,this.dir=r.dir,this.date=r.date,this.comment=r.comment,
this.unixPermissions=r.unixPermissions,this.dosPermissions=r.dosPermissions,this._data=t,this._dataBinary=r.binary,this.options={compression:r.compression,compressionOptions:r.
compressionOptions}};rn.prototype={internalStream:function(e){var t=null,r="string";try{if(!e)throw new Error("No output type specified.");r=e.toLowerCase();var a=r===
"string"||r==="text";(r==="binarystring"||r==="text")&&(r="string"),t=this._decompressWorker();var i=!this._dataBinary;i&&!a&&(t=t.pipe(new en.Utf8EncodeWorker)),
!i&&a&&(t=t.pipe(new en.Utf8DecodeWorker))}catch(A){t=new jA("error"),t.error(A)}return new uu(t,r,"")},async:function(e,t){return this.internalStream(e).accumulate(
t)},nodeStream:function(e,t){return this.internalStream(e||"nodebuffer").toNodejsStream(t)},_compressWorker:function(e,t){if(this._data instanceof tn&&this._data.
compression.magic===e.magic)return this._data.getCompressedWorker();var r=this._decompressWorker();return this._dataBinary||(r=r.pipe(new en.Utf8EncodeWorker)),
tn.createWorkerFrom(r,e,t)},_decompressWorker:function(){return this._data instanceof tn?this._data.getContentWorker():this._data instanceof jA?this._data:new hu(
this._data)}};var $A=["asText","asBinary","asNodeBuffer","asUint8Array","asArrayBuffer"],pu=function(){throw new Error("This method has been removed in JSZip 3.\
0, please check the upgrade guide.")};for(La=0;La<$A.length;La++)rn.prototype[$A[La]]=pu;var La;el.exports=rn});var Ye=R(fe=>{"use strict";var gu=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Int32Array<"u";function mu(e,t){return Object.prototype.hasOwnProperty.call(
e,t)}fe.assign=function(e){for(var t=Array.prototype.slice.call(arguments,1);t.length;){var r=t.shift();if(r){if(typeof r!="object")throw new TypeError(r+"must \
be non-object");for(var a in r)mu(r,a)&&(e[a]=r[a])}}return e};fe.shrinkBuf=function(e,t){return e.length===t?e:e.subarray?e.subarray(0,t):(e.length=t,e)};var vu={
arraySet:function(e,t,r,a,i){if(t.subarray&&e.subarray){e.set(t.subarray(r,r+a),i);return}for(var A=0;A<a;A++)e[i+A]=t[r+A]},flattenChunks:function(e){var t,r,a,
i,A,l;for(a=0,t=0,r=e.length;t<r;t++)a+=e[t].length;for(l=new Uint8Array(a),i=0,t=0,r=e.length;t<r;t++)A=e[t],l.set(A,i),i+=A.length;return l}},yu={arraySet:function(e,t,r,a,i){
for(var A=0;A<a;A++)e[i+A]=t[r+A]},flattenChunks:function(e){return[].concat.apply([],e)}};fe.setTyped=function(e){e?(fe.Buf8=Uint8Array,fe.Buf16=Uint16Array,fe.
Buf32=Int32Array,fe.assign(fe,vu)):(fe.Buf8=Array,fe.Buf16=Array,fe.Buf32=Array,fe.assign(fe,yu))};fe.setTyped(gu)});var Ll=R(Vt=>{"use strict";var bu=Ye(),wu=4,rl=0,al=1,xu=2;function qt(e){for(var t=e.length;--t>=0;)e[t]=0}var Cu=0,sl=1,Lu=2,Bu=3,Du=258,cn=29,Ir=256,Fr=Ir+1+
cn,Qt=30,fn=19,cl=2*Fr+1,mt=15,an=16,_u=7,dn=256,fl=16,dl=17,ul=18,ln=[0,0,0,0,0,0,0,0,1,1,1,1,2,2,2,2,3,3,3,3,4,4,4,4,5,5,5,5,0],Ba=[0,0,0,0,1,1,2,2,3,3,4,4,5,
5,6,6,7,7,8,8,9,9,10,10,11,11,12,12,13,13],ku=[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,3,7],hl=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,1,15],Ru=512,He=new Array((Fr+
2)*2);qt(He);var Sr=new Array(Qt*2);qt(Sr);var Tr=new Array(Ru);qt(Tr);var Er=new Array(Du-Bu+1);qt(Er);var un=new Array(cn);qt(un);var Da=new Array(Qt);qt(Da);
function nn(e,t,r,a,i){this.static_tree=e,this.extra_bits=t,this.extra_base=r,this.elems=a,this.max_length=i,this.has_stree=e&&e.length}var pl,gl,ml;function on(e,t){
this.dyn_tree=e,this.max_code=0,this.stat_desc=t}function vl(e){return e<256?Tr[e]:Tr[256+(e>>>7)]}function Mr(e,t){e.pending_buf[e.pending++]=t&255,e.pending_buf[e.
pending++]=t>>>8&255}function ue(e,t,r){e.bi_valid>an-r?(e.bi_buf|=t<<e.bi_valid&65535,Mr(e,e.bi_buf),e.bi_buf=t>>an-e.bi_valid,e.bi_valid+=r-an):(e.bi_buf|=t<<
e.bi_valid&65535,e.bi_valid+=r)}function Te(e,t,r){ue(e,r[t*2],r[t*2+1])}function yl(e,t){var r=0;do r|=e&1,e>>>=1,r<<=1;while(--t>0);return r>>>1}function Pu(e){
e.bi_valid===16?(Mr(e,e.bi_buf),e.bi_buf=0,e.bi_valid=0):e.bi_valid>=8&&(e.pending_buf[e.pending++]=e.bi_buf&255,e.bi_buf>>=8,e.bi_valid-=8)}function Nu(e,t){var r=t.
dyn_tree,a=t.max_code,i=t.stat_desc.static_tree,A=t.stat_desc.has_stree,l=t.stat_desc.extra_bits,s=t.stat_desc.extra_base,c=t.stat_desc.max_length,n,o,f,d,u,h,p=0;
for(d=0;d<=mt;d++)e.bl_count[d]=0;for(r[e.heap[e.heap_max]*2+1]=0,n=e.heap_max+1;n<cl;n++)o=e.heap[n],d=r[r[o*2+1]*2+1]+1,d>c&&(d=c,p++),r[o*2+1]=d,!(o>a)&&(e.bl_count[d]++,
u=0,o>=s&&(u=l[o-s]),h=r[o*2],e.opt_len+=h*(d+u),A&&(e.static_len+=h*(i[o*2+1]+u)));if(p!==0){do{for(d=c-1;e.bl_count[d]===0;)d--;e.bl_count[d]--,e.bl_count[d+1]+=
2,e.bl_count[c]--,p-=2}while(p>0);for(d=c;d!==0;d--)for(o=e.bl_count[d];o!==0;)f=e.heap[--n],!(f>a)&&(r[f*2+1]!==d&&(e.opt_len+=(d-r[f*2+1])*r[f*2],r[f*2+1]=d),
o--)}}function bl(e,t,r){var a=new Array(mt+1),i=0,A,l;for(A=1;A<=mt;A++)a[A]=i=i+r[A-1]<<1;for(l=0;l<=t;l++){var s=e[l*2+1];s!==0&&(e[l*2]=yl(a[s]++,s))}}function Su(){
var e,t,r,a,i,A=new Array(mt+1);for(r=0,a=0;a<cn-1;a++)for(un[a]=r,e=0;e<1<<ln[a];e++)Er[r++]=a;for(Er[r-1]=a,i=0,a=0;a<16;a++)for(Da[a]=i,e=0;e<1<<Ba[a];e++)Tr[i++]=
a;for(i>>=7;a<Qt;a++)for(Da[a]=i<<7,e=0;e<1<<Ba[a]-7;e++)Tr[256+i++]=a;for(t=0;t<=mt;t++)A[t]=0;for(e=0;e<=143;)He[e*2+1]=8,e++,A[8]++;for(;e<=255;)He[e*2+1]=9,
e++,A[9]++;for(;e<=279;)He[e*2+1]=7,e++,A[7]++;for(;e<=287;)He[e*2+1]=8,e++,A[8]++;for(bl(He,Fr+1,A),e=0;e<Qt;e++)Sr[e*2+1]=5,Sr[e*2]=yl(e,5);pl=new nn(He,ln,Ir+
1,Fr,mt),gl=new nn(Sr,Ba,0,Qt,mt),ml=new nn(new Array(0),ku,0,fn,_u)}function wl(e){var t;for(t=0;t<Fr;t++)e.dyn_ltree[t*2]=0;for(t=0;t<Qt;t++)e.dyn_dtree[t*2]=
0;for(t=0;t<fn;t++)e.bl_tree[t*2]=0;e.dyn_ltree[dn*2]=1,e.opt_len=e.static_len=0,e.last_lit=e.matches=0}function xl(e){e.bi_valid>8?Mr(e,e.bi_buf):e.bi_valid>0&&
(e.pending_buf[e.pending++]=e.bi_buf),e.bi_buf=0,e.bi_valid=0}function Fu(e,t,r,a){xl(e),a&&(Mr(e,r),Mr(e,~r)),bu.arraySet(e.pending_buf,e.window,t,r,e.pending),
e.pending+=r}function il(e,t,r,a){var i=t*2,A=r*2;return e[i]<e[A]||e[i]===e[A]&&a[t]<=a[r]}function An(e,t,r){for(var a=e.heap[r],i=r<<1;i<=e.heap_len&&(i<e.heap_len&&
il(t,e.heap[i+1],e.heap[i],e.depth)&&i++,!il(t,a,e.heap[i],e.depth));)e.heap[r]=e.heap[i],r=i,i<<=1;e.heap[r]=a}function nl(e,t,r){var a,i,A=0,l,s;if(e.last_lit!==
0)do a=e.pending_buf[e.d_buf+A*2]<<8|e.pending_buf[e.d_buf+A*2+1],i=e.pending_buf[e.l_buf+A],A++,a===0?Te(e,i,t):(l=Er[i],Te(e,l+Ir+1,t),s=ln[l],s!==0&&(i-=un[l],
ue(e,i,s)),a--,l=vl(a),Te(e,l,r),s=Ba[l],s!==0&&(a-=Da[l],ue(e,a,s)));while(A<e.last_lit);Te(e,dn,t)}function sn(e,t){var r=t.dyn_tree,a=t.stat_desc.static_tree,
i=t.stat_desc.has_stree,A=t.stat_desc.elems,l,s,c=-1,n;for(e.heap_len=0,e.heap_max=cl,l=0;l<A;l++)r[l*2]!==0?(e.heap[++e.heap_len]=c=l,e.depth[l]=0):r[l*2+1]=0;
for(;e.heap_len<2;)n=e.heap[++e.heap_len]=c<2?++c:0,r[n*2]=1,e.depth[n]=0,e.opt_len--,i&&(e.static_len-=a[n*2+1]);for(t.max_code=c,l=e.heap_len>>1;l>=1;l--)An(e,
r,l);n=A;do l=e.heap[1],e.heap[1]=e.heap[e.heap_len--],An(e,r,1),s=e.heap[1],e.heap[--e.heap_max]=l,e.heap[--e.heap_max]=s,r[n*2]=r[l*2]+r[s*2],e.depth[n]=(e.depth[l]>=
e.depth[s]?e.depth[l]:e.depth[s])+1,r[l*2+1]=r[s*2+1]=n,e.heap[1]=n++,An(e,r,1);while(e.heap_len>=2);e.heap[--e.heap_max]=e.heap[1],Nu(e,t),bl(r,c,e.bl_count)}function ol(e,t,r){
var a,i=-1,A,l=t[1],s=0,c=7,n=4;for(l===0&&(c=138,n=3),t[(r+1)*2+1]=65535,a=0;a<=r;a++)A=l,l=t[(a+1)*2+1],!(++s<c&&A===l)&&(s<n?e.bl_tree[A*2]+=s:A!==0?(A!==i&&
e.bl_tree[A*2]++,e.bl_tree[fl*2]++):s<=10?e.bl_tree[dl*2]++:e.bl_tree[ul*2]++,s=0,i=A,l===0?(c=138,n=3):A===l?(c=6,n=3):(c=7,n=4))}function Al(e,t,r){var a,i=-1,
A,l=t[1],s=0,c=7,n=4;for(l===0&&(c=138,n=3),a=0;a<=r;a++)if(A=l,l=t[(a+1)*2+1],!(++s<c&&A===l)){if(s<n)do Te(e,A,e.bl_tree);while(--s!==0);else A!==0?(A!==i&&(Te(
e,A,e.bl_tree),s--),Te(e,fl,e.bl_tree),ue(e,s-3,2)):s<=10?(Te(e,dl,e.bl_tree),ue(e,s-3,3)):(Te(e,ul,e.bl_tree),ue(e,s-11,7));s=0,i=A,l===0?(c=138,n=3):A===l?(c=
6,n=3):(c=7,n=4)}}function Tu(e){var t;for(ol(e,e.dyn_ltree,e.l_desc.max_code),ol(e,e.dyn_dtree,e.d_desc.max_code),sn(e,e.bl_desc),t=fn-1;t>=3&&e.bl_tree[hl[t]*
2+1]===0;t--);return e.opt_len+=3*(t+1)+5+5+4,t}function Eu(e,t,r,a){var i;for(ue(e,t-257,5),ue(e,r-1,5),ue(e,a-4,4),i=0;i<a;i++)ue(e,e.bl_tree[hl[i]*2+1],3);Al(
e,e.dyn_ltree,t-1),Al(e,e.dyn_dtree,r-1)}function Mu(e){var t=4093624447,r;for(r=0;r<=31;r++,t>>>=1)if(t&1&&e.dyn_ltree[r*2]!==0)return rl;if(e.dyn_ltree[18]!==
0||e.dyn_ltree[20]!==0||e.dyn_ltree[26]!==0)return al;for(r=32;r<Ir;r++)if(e.dyn_ltree[r*2]!==0)return al;return rl}var ll=!1;function Iu(e){ll||(Su(),ll=!0),e.
l_desc=new on(e.dyn_ltree,pl),e.d_desc=new on(e.dyn_dtree,gl),e.bl_desc=new on(e.bl_tree,ml),e.bi_buf=0,e.bi_valid=0,wl(e)}function Cl(e,t,r,a){ue(e,(Cu<<1)+(a?
1:0),3),Fu(e,t,r,!0)}function zu(e){ue(e,sl<<1,3),Te(e,dn,He),Pu(e)}function Uu(e,t,r,a){var i,A,l=0;e.level>0?(e.strm.data_type===xu&&(e.strm.data_type=Mu(e)),
sn(e,e.l_desc),sn(e,e.d_desc),l=Tu(e),i=e.opt_len+3+7>>>3,A=e.static_len+3+7>>>3,A<=i&&(i=A)):i=A=r+5,r+4<=i&&t!==-1?Cl(e,t,r,a):e.strategy===wu||A===i?(ue(e,(sl<<
1)+(a?1:0),3),nl(e,He,Sr)):(ue(e,(Lu<<1)+(a?1:0),3),Eu(e,e.l_desc.max_code+1,e.d_desc.max_code+1,l+1),nl(e,e.dyn_ltree,e.dyn_dtree)),wl(e),a&&xl(e)}function Ou(e,t,r){
return e.pending_buf[e.d_buf+e.last_lit*2]=t>>>8&255,e.pending_buf[e.d_buf+e.last_lit*2+1]=t&255,e.pending_buf[e.l_buf+e.last_lit]=r&255,e.last_lit++,t===0?e.dyn_ltree[r*
2]++:(e.matches++,t--,e.dyn_ltree[(Er[r]+Ir+1)*2]++,e.dyn_dtree[vl(t)*2]++),e.last_lit===e.lit_bufsize-1}Vt._tr_init=Iu;Vt._tr_stored_block=Cl;Vt._tr_flush_block=
Uu;Vt._tr_tally=Ou;Vt._tr_align=zu});var hn=R((Mg,Bl)=>{"use strict";function Xu(e,t,r,a){for(var i=e&65535|0,A=e>>>16&65535|0,l=0;r!==0;){l=r>2e3?2e3:r,r-=l;do i=i+t[a++]|0,A=A+i|0;while(--l);i%=65521,
A%=65521}return i|A<<16|0}Bl.exports=Xu});var pn=R((Ig,Dl)=>{"use strict";function Wu(){for(var e,t=[],r=0;r<256;r++){e=r;for(var a=0;a<8;a++)e=e&1?3988292384^e>>>1:e>>>1;t[r]=e}return t}var Gu=Wu();function Qu(e,t,r,a){
var i=Gu,A=a+r;e^=-1;for(var l=a;l<A;l++)e=e>>>8^i[(e^t[l])&255];return e^-1}Dl.exports=Qu});var _a=R((zg,_l)=>{"use strict";_l.exports={2:"need dictionary",1:"stream end",0:"","-1":"file error","-2":"stream error","-3":"data error","-4":"insufficient m\
emory","-5":"buffer error","-6":"incompatible version"}});var Ml=R(Ie=>{"use strict";var de=Ye(),xe=Ll(),Nl=hn(),it=pn(),qu=_a(),wt=0,Vu=1,Yu=3,st=4,kl=5,Me=0,Rl=1,Ce=-2,Hu=-3,gn=-5,Zu=-1,Ju=1,ka=2,Ku=3,ju=4,$u=0,eh=2,
Sa=8,th=9,rh=15,ah=8,ih=29,nh=256,vn=nh+1+ih,oh=30,Ah=19,lh=2*vn+1,sh=15,O=3,At=258,ke=At+O+1,ch=32,Fa=42,yn=69,Ra=73,Pa=91,Na=103,vt=113,Ur=666,ae=1,Or=2,yt=3,
Zt=4,fh=3;function lt(e,t){return e.msg=qu[t],t}function Pl(e){return(e<<1)-(e>4?9:0)}function ot(e){for(var t=e.length;--t>=0;)e[t]=0}function nt(e){var t=e.state,
r=t.pending;r>e.avail_out&&(r=e.avail_out),r!==0&&(de.arraySet(e.output,t.pending_buf,t.pending_out,r,e.next_out),e.next_out+=r,t.pending_out+=r,e.total_out+=r,
e.avail_out-=r,t.pending-=r,t.pending===0&&(t.pending_out=0))}function Ae(e,t){xe._tr_flush_block(e,e.block_start>=0?e.block_start:-1,e.strstart-e.block_start,t),
e.block_start=e.strstart,nt(e.strm)}function W(e,t){e.pending_buf[e.pending++]=t}function zr(e,t){e.pending_buf[e.pending++]=t>>>8&255,e.pending_buf[e.pending++]=
t&255}function dh(e,t,r,a){var i=e.avail_in;return i>a&&(i=a),i===0?0:(e.avail_in-=i,de.arraySet(t,e.input,e.next_in,i,r),e.state.wrap===1?e.adler=Nl(e.adler,t,
i,r):e.state.wrap===2&&(e.adler=it(e.adler,t,i,r)),e.next_in+=i,e.total_in+=i,i)}function Sl(e,t){var r=e.max_chain_length,a=e.strstart,i,A,l=e.prev_length,s=e.
nice_match,c=e.strstart>e.w_size-ke?e.strstart-(e.w_size-ke):0,n=e.window,o=e.w_mask,f=e.prev,d=e.strstart+At,u=n[a+l-1],h=n[a+l];e.prev_length>=e.good_match&&(r>>=
2),s>e.lookahead&&(s=e.lookahead);do if(i=t,!(n[i+l]!==h||n[i+l-1]!==u||n[i]!==n[a]||n[++i]!==n[a+1])){a+=2,i++;do;while(n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===
n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&n[++a]===n[++i]&&a<d);if(A=At-(d-a),a=d-At,A>l){if(e.match_start=t,l=A,A>=s)break;u=
n[a+l-1],h=n[a+l]}}while((t=f[t&o])>c&&--r!==0);return l<=e.lookahead?l:e.lookahead}function bt(e){var t=e.w_size,r,a,i,A,l;do{if(A=e.window_size-e.lookahead-e.
strstart,e.strstart>=t+(t-ke)){de.arraySet(e.window,e.window,t,t,0),e.match_start-=t,e.strstart-=t,e.block_start-=t,a=e.hash_size,r=a;do i=e.head[--r],e.head[r]=
i>=t?i-t:0;while(--a);a=t,r=a;do i=e.prev[--r],e.prev[r]=i>=t?i-t:0;while(--a);A+=t}if(e.strm.avail_in===0)break;if(a=dh(e.strm,e.window,e.strstart+e.lookahead,
A),e.lookahead+=a,e.lookahead+e.insert>=O)for(l=e.strstart-e.insert,e.ins_h=e.window[l],e.ins_h=(e.ins_h<<e.hash_shift^e.window[l+1])&e.hash_mask;e.insert&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[l+O-1])&e.hash_mask,e.prev[l&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=l,l++,e.insert--,!(e.lookahead+e.insert<O)););}while(e.lookahead<
ke&&e.strm.avail_in!==0)}function uh(e,t){var r=65535;for(r>e.pending_buf_size-5&&(r=e.pending_buf_size-5);;){if(e.lookahead<=1){if(bt(e),e.lookahead===0&&t===wt)
return ae;if(e.lookahead===0)break}e.strstart+=e.lookahead,e.lookahead=0;var a=e.block_start+r;if((e.strstart===0||e.strstart>=a)&&(e.lookahead=e.strstart-a,e.strstart=
a,Ae(e,!1),e.strm.avail_out===0)||e.strstart-e.block_start>=e.w_size-ke&&(Ae(e,!1),e.strm.avail_out===0))return ae}return e.insert=0,t===st?(Ae(e,!0),e.strm.avail_out===
0?yt:Zt):(e.strstart>e.block_start&&(Ae(e,!1),e.strm.avail_out===0),ae)}function mn(e,t){for(var r,a;;){if(e.lookahead<ke){if(bt(e),e.lookahead<ke&&t===wt)return ae;
if(e.lookahead===0)break}if(r=0,e.lookahead>=O&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+O-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],
e.head[e.ins_h]=e.strstart),r!==0&&e.strstart-r<=e.w_size-ke&&(e.match_length=Sl(e,r)),e.match_length>=O)if(a=xe._tr_tally(e,e.strstart-e.match_start,e.match_length-
O),e.lookahead-=e.match_length,e.match_length<=e.max_lazy_match&&e.lookahead>=O){e.match_length--;do e.strstart++,e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+
O-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart;while(--e.match_length!==0);e.strstart++}else e.strstart+=e.match_length,
e.match_length=0,e.ins_h=e.window[e.strstart],e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+1])&e.hash_mask;else a=xe._tr_tally(e,0,e.window[e.strstart]),e.
lookahead--,e.strstart++;if(a&&(Ae(e,!1),e.strm.avail_out===0))return ae}return e.insert=e.strstart<O-1?e.strstart:O-1,t===st?(Ae(e,!0),e.strm.avail_out===0?yt:
Zt):e.last_lit&&(Ae(e,!1),e.strm.avail_out===0)?ae:Or}function Yt(e,t){for(var r,a,i;;){if(e.lookahead<ke){if(bt(e),e.lookahead<ke&&t===wt)return ae;if(e.lookahead===
0)break}if(r=0,e.lookahead>=O&&(e.ins_h=(e.ins_h<<e.hash_shift^e.window[e.strstart+O-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=
e.strstart),e.prev_length=e.match_length,e.prev_match=e.match_start,e.match_length=O-1,r!==0&&e.prev_length<e.max_lazy_match&&e.strstart-r<=e.w_size-ke&&(e.match_length=
Sl(e,r),e.match_length<=5&&(e.strategy===Ju||e.match_length===O&&e.strstart-e.match_start>4096)&&(e.match_length=O-1)),e.prev_length>=O&&e.match_length<=e.prev_length){
i=e.strstart+e.lookahead-O,a=xe._tr_tally(e,e.strstart-1-e.prev_match,e.prev_length-O),e.lookahead-=e.prev_length-1,e.prev_length-=2;do++e.strstart<=i&&(e.ins_h=
(e.ins_h<<e.hash_shift^e.window[e.strstart+O-1])&e.hash_mask,r=e.prev[e.strstart&e.w_mask]=e.head[e.ins_h],e.head[e.ins_h]=e.strstart);while(--e.prev_length!==0);
if(e.match_available=0,e.match_length=O-1,e.strstart++,a&&(Ae(e,!1),e.strm.avail_out===0))return ae}else if(e.match_available){if(a=xe._tr_tally(e,0,e.window[e.
strstart-1]),a&&Ae(e,!1),e.strstart++,e.lookahead--,e.strm.avail_out===0)return ae}else e.match_available=1,e.strstart++,e.lookahead--}return e.match_available&&
(a=xe._tr_tally(e,0,e.window[e.strstart-1]),e.match_available=0),e.insert=e.strstart<O-1?e.strstart:O-1,t===st?(Ae(e,!0),e.strm.avail_out===0?yt:Zt):e.last_lit&&
(Ae(e,!1),e.strm.avail_out===0)?ae:Or}function hh(e,t){for(var r,a,i,A,l=e.window;;){if(e.lookahead<=At){if(bt(e),e.lookahead<=At&&t===wt)return ae;if(e.lookahead===
0)break}if(e.match_length=0,e.lookahead>=O&&e.strstart>0&&(i=e.strstart-1,a=l[i],a===l[++i]&&a===l[++i]&&a===l[++i])){A=e.strstart+At;do;while(a===l[++i]&&a===l[++i]&&
a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&a===l[++i]&&i<A);e.match_length=At-(A-i),e.match_length>e.lookahead&&(e.match_length=e.lookahead)}if(e.
match_length>=O?(r=xe._tr_tally(e,1,e.match_length-O),e.lookahead-=e.match_length,e.strstart+=e.match_length,e.match_length=0):(r=xe._tr_tally(e,0,e.window[e.strstart]),
e.lookahead--,e.strstart++),r&&(Ae(e,!1),e.strm.avail_out===0))return ae}return e.insert=0,t===st?(Ae(e,!0),e.strm.avail_out===0?yt:Zt):e.last_lit&&(Ae(e,!1),e.
strm.avail_out===0)?ae:Or}function ph(e,t){for(var r;;){if(e.lookahead===0&&(bt(e),e.lookahead===0)){if(t===wt)return ae;break}if(e.match_length=0,r=xe._tr_tally(
e,0,e.window[e.strstart]),e.lookahead--,e.strstart++,r&&(Ae(e,!1),e.strm.avail_out===0))return ae}return e.insert=0,t===st?(Ae(e,!0),e.strm.avail_out===0?yt:Zt):
e.last_lit&&(Ae(e,!1),e.strm.avail_out===0)?ae:Or}function Ee(e,t,r,a,i){this.good_length=e,this.max_lazy=t,this.nice_length=r,this.max_chain=a,this.func=i}var Ht;
Ht=[new Ee(0,0,0,0,uh),new Ee(4,4,8,4,mn),new Ee(4,5,16,8,mn),new Ee(4,6,32,32,mn),new Ee(4,4,16,16,Yt),new Ee(8,16,32,32,Yt),new Ee(8,16,128,128,Yt),new Ee(8,32,
128,256,Yt),new Ee(32,128,258,1024,Yt),new Ee(32,258,258,4096,Yt)];function gh(e){e.window_size=2*e.w_size,ot(e.head),e.max_lazy_match=Ht[e.level].max_lazy,e.good_match=
Ht[e.level].good_length,e.nice_match=Ht[e.level].nice_length,e.max_chain_length=Ht[e.level].max_chain,e.strstart=0,e.block_start=0,e.lookahead=0,e.insert=0,e.match_length=
e.prev_length=O-1,e.match_available=0,e.ins_h=0}function mh(){this.strm=null,this.status=0,this.pending_buf=null,this.pending_buf_size=0,this.pending_out=0,this.
pending=0,this.wrap=0,this.gzhead=null,this.gzindex=0,this.method=Sa,this.last_flush=-1,this.w_size=0,this.w_bits=0,this.w_mask=0,this.window=null,this.window_size=
0,this.prev=null,this.head=null,this.ins_h=0,this.hash_size=0,this.hash_bits=0,this.hash_mask=0,this.hash_shift=0,this.block_start=0,this.match_length=0,this.prev_match=
0,this.match_available=0,this.strstart=0,this.match_start=0,this.lookahead=0,this.prev_length=0,this.max_chain_length=0,this.max_lazy_match=0,this.level=0,this.
strategy=0,this.good_match=0,this.nice_match=0,this.dyn_ltree=new de.Buf16(lh*2),this.dyn_dtree=new de.Buf16((2*oh+1)*2),this.bl_tree=new de.Buf16((2*Ah+1)*2),ot(
this.dyn_ltree),ot(this.dyn_dtree),ot(this.bl_tree),this.l_desc=null,this.d_desc=null,this.bl_desc=null,this.bl_count=new de.Buf16(sh+1),this.heap=new de.Buf16(
2*vn+1),ot(this.heap),this.heap_len=0,this.heap_max=0,this.depth=new de.Buf16(2*vn+1),ot(this.depth),this.l_buf=0,this.lit_bufsize=0,this.last_lit=0,this.d_buf=
0,this.opt_len=0,this.static_len=0,this.matches=0,this.insert=0,this.bi_buf=0,this.bi_valid=0}function Fl(e){var t;return!e||!e.state?lt(e,Ce):(e.total_in=e.total_out=
0,e.data_type=eh,t=e.state,t.pending=0,t.pending_out=0,t.wrap<0&&(t.wrap=-t.wrap),t.status=t.wrap?Fa:vt,e.adler=t.wrap===2?0:1,t.last_flush=wt,xe._tr_init(t),Me)}
function Tl(e){var t=Fl(e);return t===Me&&gh(e.state),t}function vh(e,t){return!e||!e.state||e.state.wrap!==2?Ce:(e.state.gzhead=t,Me)}function El(e,t,r,a,i,A){
if(!e)return Ce;var l=1;if(t===Zu&&(t=6),a<0?(l=0,a=-a):a>15&&(l=2,a-=16),i<1||i>th||r!==Sa||a<8||a>15||t<0||t>9||A<0||A>ju)return lt(e,Ce);a===8&&(a=9);var s=new mh;
return e.state=s,s.strm=e,s.wrap=l,s.gzhead=null,s.w_bits=a,s.w_size=1<<s.w_bits,s.w_mask=s.w_size-1,s.hash_bits=i+7,s.hash_size=1<<s.hash_bits,s.hash_mask=s.hash_size-
1,s.hash_shift=~~((s.hash_bits+O-1)/O),s.window=new de.Buf8(s.w_size*2),s.head=new de.Buf16(s.hash_size),s.prev=new de.Buf16(s.w_size),s.lit_bufsize=1<<i+6,s.pending_buf_size=
s.lit_bufsize*4,s.pending_buf=new de.Buf8(s.pending_buf_size),s.d_buf=1*s.lit_bufsize,s.l_buf=3*s.lit_bufsize,s.level=t,s.strategy=A,s.method=r,Tl(e)}function yh(e,t){
return El(e,t,Sa,rh,ah,$u)}function bh(e,t){var r,a,i,A;if(!e||!e.state||t>kl||t<0)return e?lt(e,Ce):Ce;if(a=e.state,!e.output||!e.input&&e.avail_in!==0||a.status===
Ur&&t!==st)return lt(e,e.avail_out===0?gn:Ce);if(a.strm=e,r=a.last_flush,a.last_flush=t,a.status===Fa)if(a.wrap===2)e.adler=0,W(a,31),W(a,139),W(a,8),a.gzhead?(W(
a,(a.gzhead.text?1:0)+(a.gzhead.hcrc?2:0)+(a.gzhead.extra?4:0)+(a.gzhead.name?8:0)+(a.gzhead.comment?16:0)),W(a,a.gzhead.time&255),W(a,a.gzhead.time>>8&255),W(a,
a.gzhead.time>>16&255),W(a,a.gzhead.time>>24&255),W(a,a.level===9?2:a.strategy>=ka||a.level<2?4:0),W(a,a.gzhead.os&255),a.gzhead.extra&&a.gzhead.extra.length&&(W(
a,a.gzhead.extra.length&255),W(a,a.gzhead.extra.length>>8&255)),a.gzhead.hcrc&&(e.adler=it(e.adler,a.pending_buf,a.pending,0)),a.gzindex=0,a.status=yn):(W(a,0),
W(a,0),W(a,0),W(a,0),W(a,0),W(a,a.level===9?2:a.strategy>=ka||a.level<2?4:0),W(a,fh),a.status=vt);else{var l=Sa+(a.w_bits-8<<4)<<8,s=-1;a.strategy>=ka||a.level<
2?s=0:a.level<6?s=1:a.level===6?s=2:s=3,l|=s<<6,a.strstart!==0&&(l|=ch),l+=31-l%31,a.status=vt,zr(a,l),a.strstart!==0&&(zr(a,e.adler>>>16),zr(a,e.adler&65535)),
e.adler=1}if(a.status===yn)if(a.gzhead.extra){for(i=a.pending;a.gzindex<(a.gzhead.extra.length&65535)&&!(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>
i&&(e.adler=it(e.adler,a.pending_buf,a.pending-i,i)),nt(e),i=a.pending,a.pending===a.pending_buf_size));)W(a,a.gzhead.extra[a.gzindex]&255),a.gzindex++;a.gzhead.
hcrc&&a.pending>i&&(e.adler=it(e.adler,a.pending_buf,a.pending-i,i)),a.gzindex===a.gzhead.extra.length&&(a.gzindex=0,a.status=Ra)}else a.status=Ra;if(a.status===
Ra)if(a.gzhead.name){i=a.pending;do{if(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>i&&(e.adler=it(e.adler,a.pending_buf,a.pending-i,i)),nt(e),i=a.
pending,a.pending===a.pending_buf_size)){A=1;break}a.gzindex<a.gzhead.name.length?A=a.gzhead.name.charCodeAt(a.gzindex++)&255:A=0,W(a,A)}while(A!==0);a.gzhead.hcrc&&
a.pending>i&&(e.adler=it(e.adler,a.pending_buf,a.pending-i,i)),A===0&&(a.gzindex=0,a.status=Pa)}else a.status=Pa;if(a.status===Pa)if(a.gzhead.comment){i=a.pending;
do{if(a.pending===a.pending_buf_size&&(a.gzhead.hcrc&&a.pending>i&&(e.adler=it(e.adler,a.pending_buf,a.pending-i,i)),nt(e),i=a.pending,a.pending===a.pending_buf_size)){
A=1;break}a.gzindex<a.gzhead.comment.length?A=a.gzhead.comment.charCodeAt(a.gzindex++)&255:A=0,W(a,A)}while(A!==0);a.gzhead.hcrc&&a.pending>i&&(e.adler=it(e.adler,
a.pending_buf,a.pending-i,i)),A===0&&(a.status=Na)}else a.status=Na;if(a.status===Na&&(a.gzhead.hcrc?(a.pending+2>a.pending_buf_size&&nt(e),a.pending+2<=a.pending_buf_size&&
(W(a,e.adler&255),W(a,e.adler>>8&255),e.adler=0,a.status=vt)):a.status=vt),a.pending!==0){if(nt(e),e.avail_out===0)return a.last_flush=-1,Me}else if(e.avail_in===
0&&Pl(t)<=Pl(r)&&t!==st)return lt(e,gn);if(a.status===Ur&&e.avail_in!==0)return lt(e,gn);if(e.avail_in!==0||a.lookahead!==0||t!==wt&&a.status!==Ur){var c=a.strategy===
ka?ph(a,t):a.strategy===Ku?hh(a,t):Ht[a.level].func(a,t);if((c===yt||c===Zt)&&(a.status=Ur),c===ae||c===yt)return e.avail_out===0&&(a.last_flush=-1),Me;if(c===Or&&
(t===Vu?xe._tr_align(a):t!==kl&&(xe._tr_stored_block(a,0,0,!1),t===Yu&&(ot(a.head),a.lookahead===0&&(a.strstart=0,a.block_start=0,a.insert=0))),nt(e),e.avail_out===
0))return a.last_flush=-1,Me}return t!==st?Me:a.wrap<=0?Rl:(a.wrap===2?(W(a,e.adler&255),W(a,e.adler>>8&255),W(a,e.adler>>16&255),W(a,e.adler>>24&255),W(a,e.total_in&
255),W(a,e.total_in>>8&255),W(a,e.total_in>>16&255),W(a,e.total_in>>24&255)):(zr(a,e.adler>>>16),zr(a,e.adler&65535)),nt(e),a.wrap>0&&(a.wrap=-a.wrap),a.pending!==
0?Me:Rl)}function wh(e){var t;return!e||!e.state?Ce:(t=e.state.status,t!==Fa&&t!==yn&&t!==Ra&&t!==Pa&&t!==Na&&t!==vt&&t!==Ur?lt(e,Ce):(e.state=null,t===vt?lt(e,
Hu):Me))}function xh(e,t){var r=t.length,a,i,A,l,s,c,n,o;if(!e||!e.state||(a=e.state,l=a.wrap,l===2||l===1&&a.status!==Fa||a.lookahead))return Ce;for(l===1&&(e.
adler=Nl(e.adler,t,r,0)),a.wrap=0,r>=a.w_size&&(l===0&&(ot(a.head),a.strstart=0,a.block_start=0,a.insert=0),o=new de.Buf8(a.w_size),de.arraySet(o,t,r-a.w_size,a.
w_size,0),t=o,r=a.w_size),s=e.avail_in,c=e.next_in,n=e.input,e.avail_in=r,e.next_in=0,e.input=t,bt(a);a.lookahead>=O;){i=a.strstart,A=a.lookahead-(O-1);do a.ins_h=
(a.ins_h<<a.hash_shift^a.window[i+O-1])&a.hash_mask,a.prev[i&a.w_mask]=a.head[a.ins_h],a.head[a.ins_h]=i,i++;while(--A);a.strstart=i,a.lookahead=O-1,bt(a)}return a.
strstart+=a.lookahead,a.block_start=a.strstart,a.insert=a.lookahead,a.lookahead=0,a.match_length=a.prev_length=O-1,a.match_available=0,e.next_in=c,e.input=n,e.avail_in=
s,a.wrap=l,Me}Ie.deflateInit=yh;Ie.deflateInit2=El;Ie.deflateReset=Tl;Ie.deflateResetKeep=Fl;Ie.deflateSetHeader=vh;Ie.deflate=bh;Ie.deflateEnd=wh;Ie.deflateSetDictionary=
xh;Ie.deflateInfo="pako deflate (from Nodeca project)"});var bn=R(Jt=>{"use strict";var Ta=Ye(),Il=!0,zl=!0;try{String.fromCharCode.apply(null,[0])}catch{Il=!1}try{String.fromCharCode.apply(null,new Uint8Array(1))}catch{
zl=!1}var Xr=new Ta.Buf8(256);for(Ze=0;Ze<256;Ze++)Xr[Ze]=Ze>=252?6:Ze>=248?5:Ze>=240?4:Ze>=224?3:Ze>=192?2:1;var Ze;Xr[254]=Xr[254]=1;Jt.string2buf=function(e){
var t,r,a,i,A,l=e.length,s=0;for(i=0;i<l;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=65536+(r-55296<<10)+(a-56320),
i++)),s+=r<128?1:r<2048?2:r<65536?3:4;for(t=new Ta.Buf8(s),A=0,i=0;A<s;i++)r=e.charCodeAt(i),(r&64512)===55296&&i+1<l&&(a=e.charCodeAt(i+1),(a&64512)===56320&&(r=
65536+(r-55296<<10)+(a-56320),i++)),r<128?t[A++]=r:r<2048?(t[A++]=192|r>>>6,t[A++]=128|r&63):r<65536?(t[A++]=224|r>>>12,t[A++]=128|r>>>6&63,t[A++]=128|r&63):(t[A++]=
240|r>>>18,t[A++]=128|r>>>12&63,t[A++]=128|r>>>6&63,t[A++]=128|r&63);return t};function Ul(e,t){if(t<65534&&(e.subarray&&zl||!e.subarray&&Il))return String.fromCharCode.
apply(null,Ta.shrinkBuf(e,t));for(var r="",a=0;a<t;a++)r+=String.fromCharCode(e[a]);return r}Jt.buf2binstring=function(e){return Ul(e,e.length)};Jt.binstring2buf=
function(e){for(var t=new Ta.Buf8(e.length),r=0,a=t.length;r<a;r++)t[r]=e.charCodeAt(r);return t};Jt.buf2string=function(e,t){var r,a,i,A,l=t||e.length,s=new Array(
l*2);for(a=0,r=0;r<l;){if(i=e[r++],i<128){s[a++]=i;continue}if(A=Xr[i],A>4){s[a++]=65533,r+=A-1;continue}for(i&=A===2?31:A===3?15:7;A>1&&r<l;)i=i<<6|e[r++]&63,A--;
if(A>1){s[a++]=65533;continue}i<65536?s[a++]=i:(i-=65536,s[a++]=55296|i>>10&1023,s[a++]=56320|i&1023)}return Ul(s,a)};Jt.utf8border=function(e,t){var r;for(t=t||
e.length,t>e.length&&(t=e.length),r=t-1;r>=0&&(e[r]&192)===128;)r--;return r<0||r===0?t:r+Xr[e[r]]>t?r:t}});var wn=R((Xg,Ol)=>{"use strict";function Ch(){this.input=null,this.next_in=0,this.avail_in=0,this.total_in=0,this.output=null,this.next_out=0,this.avail_out=0,this.
total_out=0,this.msg="",this.state=null,this.data_type=2,this.adler=0}Ol.exports=Ch});var Ql=R(Qr=>{"use strict";var Wr=Ml(),Gr=Ye(),Cn=bn(),Ln=_a(),Lh=wn(),Gl=Object.prototype.toString,Bh=0,xn=4,Kt=0,Xl=1,Wl=2,Dh=-1,_h=0,kh=8;function xt(e){if(!(this instanceof
xt))return new xt(e);this.options=Gr.assign({level:Dh,method:kh,chunkSize:16384,windowBits:15,memLevel:8,strategy:_h,to:""},e||{});var t=this.options;t.raw&&t.windowBits>
0?t.windowBits=-t.windowBits:t.gzip&&t.windowBits>0&&t.windowBits<16&&(t.windowBits+=16),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new Lh,this.
strm.avail_out=0;var r=Wr.deflateInit2(this.strm,t.level,t.method,t.windowBits,t.memLevel,t.strategy);if(r!==Kt)throw new Error(Ln[r]);if(t.header&&Wr.deflateSetHeader(
this.strm,t.header),t.dictionary){var a;if(typeof t.dictionary=="string"?a=Cn.string2buf(t.dictionary):Gl.call(t.dictionary)==="[object ArrayBuffer]"?a=new Uint8Array(
t.dictionary):a=t.dictionary,r=Wr.deflateSetDictionary(this.strm,a),r!==Kt)throw new Error(Ln[r]);this._dict_set=!0}}xt.prototype.push=function(e,t){var r=this.
strm,a=this.options.chunkSize,i,A;if(this.ended)return!1;A=t===~~t?t:t===!0?xn:Bh,typeof e=="string"?r.input=Cn.string2buf(e):Gl.call(e)==="[object ArrayBuffer]"?
r.input=new Uint8Array(e):r.input=e,r.next_in=0,r.avail_in=r.input.length;do{if(r.avail_out===0&&(r.output=new Gr.Buf8(a),r.next_out=0,r.avail_out=a),i=Wr.deflate(
r,A),i!==Xl&&i!==Kt)return this.onEnd(i),this.ended=!0,!1;(r.avail_out===0||r.avail_in===0&&(A===xn||A===Wl))&&(this.options.to==="string"?this.onData(Cn.buf2binstring(
Gr.shrinkBuf(r.output,r.next_out))):this.onData(Gr.shrinkBuf(r.output,r.next_out)))}while((r.avail_in>0||r.avail_out===0)&&i!==Xl);return A===xn?(i=Wr.deflateEnd(
this.strm),this.onEnd(i),this.ended=!0,i===Kt):(A===Wl&&(this.onEnd(Kt),r.avail_out=0),!0)};xt.prototype.onData=function(e){this.chunks.push(e)};xt.prototype.onEnd=
function(e){e===Kt&&(this.options.to==="string"?this.result=this.chunks.join(""):this.result=Gr.flattenChunks(this.chunks)),this.chunks=[],this.err=e,this.msg=this.
strm.msg};function Bn(e,t){var r=new xt(t);if(r.push(e,!0),r.err)throw r.msg||Ln[r.err];return r.result}function Rh(e,t){return t=t||{},t.raw=!0,Bn(e,t)}function Ph(e,t){
return t=t||{},t.gzip=!0,Bn(e,t)}Qr.Deflate=xt;Qr.deflate=Bn;Qr.deflateRaw=Rh;Qr.gzip=Ph});var Vl=R((Gg,ql)=>{"use strict";var Ea=30,Nh=12;ql.exports=function(t,r){var a,i,A,l,s,c,n,o,f,d,u,h,p,b,m,v,y,w,g,B,D,P,_,C,L;a=t.state,i=t.next_in,C=t.input,A=
i+(t.avail_in-5),l=t.next_out,L=t.output,s=l-(r-t.avail_out),c=l+(t.avail_out-257),n=a.dmax,o=a.wsize,f=a.whave,d=a.wnext,u=a.window,h=a.hold,p=a.bits,b=a.lencode,
m=a.distcode,v=(1<<a.lenbits)-1,y=(1<<a.distbits)-1;e:do{p<15&&(h+=C[i++]<<p,p+=8,h+=C[i++]<<p,p+=8),w=b[h&v];t:for(;;){if(g=w>>>24,h>>>=g,p-=g,g=w>>>16&255,g===
0)L[l++]=w&65535;else if(g&16){B=w&65535,g&=15,g&&(p<g&&(h+=C[i++]<<p,p+=8),B+=h&(1<<g)-1,h>>>=g,p-=g),p<15&&(h+=C[i++]<<p,p+=8,h+=C[i++]<<p,p+=8),w=m[h&y];r:for(;;){
if(g=w>>>24,h>>>=g,p-=g,g=w>>>16&255,g&16){if(D=w&65535,g&=15,p<g&&(h+=C[i++]<<p,p+=8,p<g&&(h+=C[i++]<<p,p+=8)),D+=h&(1<<g)-1,D>n){t.msg="invalid distance too f\
ar back",a.mode=Ea;break e}if(h>>>=g,p-=g,g=l-s,D>g){if(g=D-g,g>f&&a.sane){t.msg="invalid distance too far back",a.mode=Ea;break e}if(P=0,_=u,d===0){if(P+=o-g,g<
B){B-=g;do L[l++]=u[P++];while(--g);P=l-D,_=L}}else if(d<g){if(P+=o+d-g,g-=d,g<B){B-=g;do L[l++]=u[P++];while(--g);if(P=0,d<B){g=d,B-=g;do L[l++]=u[P++];while(--g);
P=l-D,_=L}}}else if(P+=d-g,g<B){B-=g;do L[l++]=u[P++];while(--g);P=l-D,_=L}for(;B>2;)L[l++]=_[P++],L[l++]=_[P++],L[l++]=_[P++],B-=3;B&&(L[l++]=_[P++],B>1&&(L[l++]=
_[P++]))}else{P=l-D;do L[l++]=L[P++],L[l++]=L[P++],L[l++]=L[P++],B-=3;while(B>2);B&&(L[l++]=L[P++],B>1&&(L[l++]=L[P++]))}}else if((g&64)===0){w=m[(w&65535)+(h&(1<<
g)-1)];continue r}else{t.msg="invalid distance code",a.mode=Ea;break e}break}}else if((g&64)===0){w=b[(w&65535)+(h&(1<<g)-1)];continue t}else if(g&32){a.mode=Nh;
break e}else{t.msg="invalid literal/length code",a.mode=Ea;break e}break}}while(i<A&&l<c);B=p>>3,i-=B,p-=B<<3,h&=(1<<p)-1,t.next_in=i,t.next_out=l,t.avail_in=i<
A?5+(A-i):5-(i-A),t.avail_out=l<c?257+(c-l):257-(l-c),a.hold=h,a.bits=p}});var $l=R((Qg,jl)=>{"use strict";var Yl=Ye(),jt=15,Hl=852,Zl=592,Jl=0,Dn=1,Kl=2,Sh=[3,4,5,6,7,8,9,10,11,13,15,17,19,23,27,31,35,43,51,59,67,83,99,115,131,163,195,
227,258,0,0],Fh=[16,16,16,16,16,16,16,16,17,17,17,17,18,18,18,18,19,19,19,19,20,20,20,20,21,21,21,21,16,72,78],Th=[1,2,3,4,5,7,9,13,17,25,33,49,65,97,129,193,257,
385,513,769,1025,1537,2049,3073,4097,6145,8193,12289,16385,24577,0,0],Eh=[16,16,16,16,17,17,18,18,19,19,20,20,21,21,22,22,23,23,24,24,25,25,26,26,27,27,28,28,29,
29,64,64];jl.exports=function(t,r,a,i,A,l,s,c){var n=c.bits,o=0,f=0,d=0,u=0,h=0,p=0,b=0,m=0,v=0,y=0,w,g,B,D,P,_=null,C=0,L,U=new Yl.Buf16(jt+1),Y=new Yl.Buf16(jt+
1),k=null,I=0,E,G,V;for(o=0;o<=jt;o++)U[o]=0;for(f=0;f<i;f++)U[r[a+f]]++;for(h=n,u=jt;u>=1&&U[u]===0;u--);if(h>u&&(h=u),u===0)return A[l++]=1<<24|64<<16|0,A[l++]=
1<<24|64<<16|0,c.bits=1,0;for(d=1;d<u&&U[d]===0;d++);for(h<d&&(h=d),m=1,o=1;o<=jt;o++)if(m<<=1,m-=U[o],m<0)return-1;if(m>0&&(t===Jl||u!==1))return-1;for(Y[1]=0,
o=1;o<jt;o++)Y[o+1]=Y[o]+U[o];for(f=0;f<i;f++)r[a+f]!==0&&(s[Y[r[a+f]]++]=f);if(t===Jl?(_=k=s,L=19):t===Dn?(_=Sh,C-=257,k=Fh,I-=257,L=256):(_=Th,k=Eh,L=-1),y=0,
f=0,o=d,P=l,p=h,b=0,B=-1,v=1<<h,D=v-1,t===Dn&&v>Hl||t===Kl&&v>Zl)return 1;for(;;){E=o-b,s[f]<L?(G=0,V=s[f]):s[f]>L?(G=k[I+s[f]],V=_[C+s[f]]):(G=96,V=0),w=1<<o-b,
g=1<<p,d=g;do g-=w,A[P+(y>>b)+g]=E<<24|G<<16|V|0;while(g!==0);for(w=1<<o-1;y&w;)w>>=1;if(w!==0?(y&=w-1,y+=w):y=0,f++,--U[o]===0){if(o===u)break;o=r[a+s[f]]}if(o>
h&&(y&D)!==B){for(b===0&&(b=h),P+=d,p=o-b,m=1<<p;p+b<u&&(m-=U[p+b],!(m<=0));)p++,m<<=1;if(v+=1<<p,t===Dn&&v>Hl||t===Kl&&v>Zl)return 1;B=y&D,A[B]=h<<24|p<<16|P-l|
0}}return y!==0&&(A[P+y]=o-b<<24|64<<16|0),c.bits=h,0}});var Ts=R(Re=>{"use strict";var me=Ye(),Sn=hn(),ze=pn(),Mh=Vl(),qr=$l(),Ih=0,Bs=1,Ds=2,es=4,zh=5,Ma=6,Ct=0,Uh=1,Oh=2,Le=-2,_s=-3,Fn=-4,Xh=-5,ts=8,ks=1,rs=2,as=3,
is=4,ns=5,os=6,As=7,ls=8,ss=9,cs=10,Ua=11,Je=12,_n=13,fs=14,kn=15,ds=16,us=17,hs=18,ps=19,Ia=20,za=21,gs=22,ms=23,vs=24,ys=25,bs=26,Rn=27,ws=28,xs=29,J=30,Tn=31,
Wh=32,Gh=852,Qh=592,qh=15,Vh=qh;function Cs(e){return(e>>>24&255)+(e>>>8&65280)+((e&65280)<<8)+((e&255)<<24)}function Yh(){this.mode=0,this.last=!1,this.wrap=0,
this.havedict=!1,this.flags=0,this.dmax=0,this.check=0,this.total=0,this.head=null,this.wbits=0,this.wsize=0,this.whave=0,this.wnext=0,this.window=null,this.hold=
0,this.bits=0,this.length=0,this.offset=0,this.extra=0,this.lencode=null,this.distcode=null,this.lenbits=0,this.distbits=0,this.ncode=0,this.nlen=0,this.ndist=0,
this.have=0,this.next=null,this.lens=new me.Buf16(320),this.work=new me.Buf16(288),this.lendyn=null,this.distdyn=null,this.sane=0,this.back=0,this.was=0}function Rs(e){
var t;return!e||!e.state?Le:(t=e.state,e.total_in=e.total_out=t.total=0,e.msg="",t.wrap&&(e.adler=t.wrap&1),t.mode=ks,t.last=0,t.havedict=0,t.dmax=32768,t.head=
null,t.hold=0,t.bits=0,t.lencode=t.lendyn=new me.Buf32(Gh),t.distcode=t.distdyn=new me.Buf32(Qh),t.sane=1,t.back=-1,Ct)}function Ps(e){var t;return!e||!e.state?
Le:(t=e.state,t.wsize=0,t.whave=0,t.wnext=0,Rs(e))}function Ns(e,t){var r,a;return!e||!e.state||(a=e.state,t<0?(r=0,t=-t):(r=(t>>4)+1,t<48&&(t&=15)),t&&(t<8||t>
15))?Le:(a.window!==null&&a.wbits!==t&&(a.window=null),a.wrap=r,a.wbits=t,Ps(e))}function Ss(e,t){var r,a;return e?(a=new Yh,e.state=a,a.window=null,r=Ns(e,t),r!==
Ct&&(e.state=null),r):Le}function Hh(e){return Ss(e,Vh)}var Ls=!0,Pn,Nn;function Zh(e){if(Ls){var t;for(Pn=new me.Buf32(512),Nn=new me.Buf32(32),t=0;t<144;)e.lens[t++]=
8;for(;t<256;)e.lens[t++]=9;for(;t<280;)e.lens[t++]=7;for(;t<288;)e.lens[t++]=8;for(qr(Bs,e.lens,0,288,Pn,0,e.work,{bits:9}),t=0;t<32;)e.lens[t++]=5;qr(Ds,e.lens,
0,32,Nn,0,e.work,{bits:5}),Ls=!1}e.lencode=Pn,e.lenbits=9,e.distcode=Nn,e.distbits=5}function Fs(e,t,r,a){var i,A=e.state;return A.window===null&&(A.wsize=1<<A.
wbits,A.wnext=0,A.whave=0,A.window=new me.Buf8(A.wsize)),a>=A.wsize?(me.arraySet(A.window,t,r-A.wsize,A.wsize,0),A.wnext=0,A.whave=A.wsize):(i=A.wsize-A.wnext,i>
a&&(i=a),me.arraySet(A.window,t,r-a,i,A.wnext),a-=i,a?(me.arraySet(A.window,t,r-a,a,0),A.wnext=a,A.whave=A.wsize):(A.wnext+=i,A.wnext===A.wsize&&(A.wnext=0),A.whave<
A.wsize&&(A.whave+=i))),0}function Jh(e,t){var r,a,i,A,l,s,c,n,o,f,d,u,h,p,b=0,m,v,y,w,g,B,D,P,_=new me.Buf8(4),C,L,U=[16,17,18,0,8,7,9,6,10,5,11,4,12,3,13,2,14,
1,15];if(!e||!e.state||!e.output||!e.input&&e.avail_in!==0)return Le;r=e.state,r.mode===Je&&(r.mode=_n),l=e.next_out,i=e.output,c=e.avail_out,A=e.next_in,a=e.input,
s=e.avail_in,n=r.hold,o=r.bits,f=s,d=c,P=Ct;e:for(;;)switch(r.mode){case ks:if(r.wrap===0){r.mode=_n;break}for(;o<16;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if(r.
wrap&2&&n===35615){r.check=0,_[0]=n&255,_[1]=n>>>8&255,r.check=ze(r.check,_,2,0),n=0,o=0,r.mode=rs;break}if(r.flags=0,r.head&&(r.head.done=!1),!(r.wrap&1)||(((n&
255)<<8)+(n>>8))%31){e.msg="incorrect header check",r.mode=J;break}if((n&15)!==ts){e.msg="unknown compression method",r.mode=J;break}if(n>>>=4,o-=4,D=(n&15)+8,r.
wbits===0)r.wbits=D;else if(D>r.wbits){e.msg="invalid window size",r.mode=J;break}r.dmax=1<<D,e.adler=r.check=1,r.mode=n&512?cs:Je,n=0,o=0;break;case rs:for(;o<
16;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if(r.flags=n,(r.flags&255)!==ts){e.msg="unknown compression method",r.mode=J;break}if(r.flags&57344){e.msg="unknown \
header flags set",r.mode=J;break}r.head&&(r.head.text=n>>8&1),r.flags&512&&(_[0]=n&255,_[1]=n>>>8&255,r.check=ze(r.check,_,2,0)),n=0,o=0,r.mode=as;case as:for(;o<
32;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}r.head&&(r.head.time=n),r.flags&512&&(_[0]=n&255,_[1]=n>>>8&255,_[2]=n>>>16&255,_[3]=n>>>24&255,r.check=ze(r.check,_,
4,0)),n=0,o=0,r.mode=is;case is:for(;o<16;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}r.head&&(r.head.xflags=n&255,r.head.os=n>>8),r.flags&512&&(_[0]=n&255,_[1]=n>>>
8&255,r.check=ze(r.check,_,2,0)),n=0,o=0,r.mode=ns;case ns:if(r.flags&1024){for(;o<16;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}r.length=n,r.head&&(r.head.extra_len=
n),r.flags&512&&(_[0]=n&255,_[1]=n>>>8&255,r.check=ze(r.check,_,2,0)),n=0,o=0}else r.head&&(r.head.extra=null);r.mode=os;case os:if(r.flags&1024&&(u=r.length,u>
s&&(u=s),u&&(r.head&&(D=r.head.extra_len-r.length,r.head.extra||(r.head.extra=new Array(r.head.extra_len)),me.arraySet(r.head.extra,a,A,u,D)),r.flags&512&&(r.check=
ze(r.check,a,u,A)),s-=u,A+=u,r.length-=u),r.length))break e;r.length=0,r.mode=As;case As:if(r.flags&2048){if(s===0)break e;u=0;do D=a[A+u++],r.head&&D&&r.length<
65536&&(r.head.name+=String.fromCharCode(D));while(D&&u<s);if(r.flags&512&&(r.check=ze(r.check,a,u,A)),s-=u,A+=u,D)break e}else r.head&&(r.head.name=null);r.length=
0,r.mode=ls;case ls:if(r.flags&4096){if(s===0)break e;u=0;do D=a[A+u++],r.head&&D&&r.length<65536&&(r.head.comment+=String.fromCharCode(D));while(D&&u<s);if(r.flags&
512&&(r.check=ze(r.check,a,u,A)),s-=u,A+=u,D)break e}else r.head&&(r.head.comment=null);r.mode=ss;case ss:if(r.flags&512){for(;o<16;){if(s===0)break e;s--,n+=a[A++]<<
o,o+=8}if(n!==(r.check&65535)){e.msg="header crc mismatch",r.mode=J;break}n=0,o=0}r.head&&(r.head.hcrc=r.flags>>9&1,r.head.done=!0),e.adler=r.check=0,r.mode=Je;
break;case cs:for(;o<32;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}e.adler=r.check=Cs(n),n=0,o=0,r.mode=Ua;case Ua:if(r.havedict===0)return e.next_out=l,e.avail_out=
c,e.next_in=A,e.avail_in=s,r.hold=n,r.bits=o,Oh;e.adler=r.check=1,r.mode=Je;case Je:if(t===zh||t===Ma)break e;case _n:if(r.last){n>>>=o&7,o-=o&7,r.mode=Rn;break}
for(;o<3;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}switch(r.last=n&1,n>>>=1,o-=1,n&3){case 0:r.mode=fs;break;case 1:if(Zh(r),r.mode=Ia,t===Ma){n>>>=2,o-=2;break e}
break;case 2:r.mode=us;break;case 3:e.msg="invalid block type",r.mode=J}n>>>=2,o-=2;break;case fs:for(n>>>=o&7,o-=o&7;o<32;){if(s===0)break e;s--,n+=a[A++]<<o,o+=
8}if((n&65535)!==(n>>>16^65535)){e.msg="invalid stored block lengths",r.mode=J;break}if(r.length=n&65535,n=0,o=0,r.mode=kn,t===Ma)break e;case kn:r.mode=ds;case ds:
if(u=r.length,u){if(u>s&&(u=s),u>c&&(u=c),u===0)break e;me.arraySet(i,a,A,u,l),s-=u,A+=u,c-=u,l+=u,r.length-=u;break}r.mode=Je;break;case us:for(;o<14;){if(s===
0)break e;s--,n+=a[A++]<<o,o+=8}if(r.nlen=(n&31)+257,n>>>=5,o-=5,r.ndist=(n&31)+1,n>>>=5,o-=5,r.ncode=(n&15)+4,n>>>=4,o-=4,r.nlen>286||r.ndist>30){e.msg="too ma\
ny length or distance symbols",r.mode=J;break}r.have=0,r.mode=hs;case hs:for(;r.have<r.ncode;){for(;o<3;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}r.lens[U[r.have++]]=
n&7,n>>>=3,o-=3}for(;r.have<19;)r.lens[U[r.have++]]=0;if(r.lencode=r.lendyn,r.lenbits=7,C={bits:r.lenbits},P=qr(Ih,r.lens,0,19,r.lencode,0,r.work,C),r.lenbits=C.
bits,P){e.msg="invalid code lengths set",r.mode=J;break}r.have=0,r.mode=ps;case ps:for(;r.have<r.nlen+r.ndist;){for(;b=r.lencode[n&(1<<r.lenbits)-1],m=b>>>24,v=
b>>>16&255,y=b&65535,!(m<=o);){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if(y<16)n>>>=m,o-=m,r.lens[r.have++]=y;else{if(y===16){for(L=m+2;o<L;){if(s===0)break e;s--,
n+=a[A++]<<o,o+=8}if(n>>>=m,o-=m,r.have===0){e.msg="invalid bit length repeat",r.mode=J;break}D=r.lens[r.have-1],u=3+(n&3),n>>>=2,o-=2}else if(y===17){for(L=m+3;o<
L;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}n>>>=m,o-=m,D=0,u=3+(n&7),n>>>=3,o-=3}else{for(L=m+7;o<L;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}n>>>=m,o-=m,D=0,u=11+
(n&127),n>>>=7,o-=7}if(r.have+u>r.nlen+r.ndist){e.msg="invalid bit length repeat",r.mode=J;break}for(;u--;)r.lens[r.have++]=D}}if(r.mode===J)break;if(r.lens[256]===
0){e.msg="invalid code -- missing end-of-block",r.mode=J;break}if(r.lenbits=9,C={bits:r.lenbits},P=qr(Bs,r.lens,0,r.nlen,r.lencode,0,r.work,C),r.lenbits=C.bits,
P){e.msg="invalid literal/lengths set",r.mode=J;break}if(r.distbits=6,r.distcode=r.distdyn,C={bits:r.distbits},P=qr(Ds,r.lens,r.nlen,r.ndist,r.distcode,0,r.work,
C),r.distbits=C.bits,P){e.msg="invalid distances set",r.mode=J;break}if(r.mode=Ia,t===Ma)break e;case Ia:r.mode=za;case za:if(s>=6&&c>=258){e.next_out=l,e.avail_out=
c,e.next_in=A,e.avail_in=s,r.hold=n,r.bits=o,Mh(e,d),l=e.next_out,i=e.output,c=e.avail_out,A=e.next_in,a=e.input,s=e.avail_in,n=r.hold,o=r.bits,r.mode===Je&&(r.
back=-1);break}for(r.back=0;b=r.lencode[n&(1<<r.lenbits)-1],m=b>>>24,v=b>>>16&255,y=b&65535,!(m<=o);){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if(v&&(v&240)===0){
for(w=m,g=v,B=y;b=r.lencode[B+((n&(1<<w+g)-1)>>w)],m=b>>>24,v=b>>>16&255,y=b&65535,!(w+m<=o);){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}n>>>=w,o-=w,r.back+=w}if(n>>>=
m,o-=m,r.back+=m,r.length=y,v===0){r.mode=bs;break}if(v&32){r.back=-1,r.mode=Je;break}if(v&64){e.msg="invalid literal/length code",r.mode=J;break}r.extra=v&15,r.
mode=gs;case gs:if(r.extra){for(L=r.extra;o<L;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}r.length+=n&(1<<r.extra)-1,n>>>=r.extra,o-=r.extra,r.back+=r.extra}r.was=
r.length,r.mode=ms;case ms:for(;b=r.distcode[n&(1<<r.distbits)-1],m=b>>>24,v=b>>>16&255,y=b&65535,!(m<=o);){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if((v&240)===
0){for(w=m,g=v,B=y;b=r.distcode[B+((n&(1<<w+g)-1)>>w)],m=b>>>24,v=b>>>16&255,y=b&65535,!(w+m<=o);){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}n>>>=w,o-=w,r.back+=w}
if(n>>>=m,o-=m,r.back+=m,v&64){e.msg="invalid distance code",r.mode=J;break}r.offset=y,r.extra=v&15,r.mode=vs;case vs:if(r.extra){for(L=r.extra;o<L;){if(s===0)break e;
s--,n+=a[A++]<<o,o+=8}r.offset+=n&(1<<r.extra)-1,n>>>=r.extra,o-=r.extra,r.back+=r.extra}if(r.offset>r.dmax){e.msg="invalid distance too far back",r.mode=J;break}
r.mode=ys;case ys:if(c===0)break e;if(u=d-c,r.offset>u){if(u=r.offset-u,u>r.whave&&r.sane){e.msg="invalid distance too far back",r.mode=J;break}u>r.wnext?(u-=r.
wnext,h=r.wsize-u):h=r.wnext-u,u>r.length&&(u=r.length),p=r.window}else p=i,h=l-r.offset,u=r.length;u>c&&(u=c),c-=u,r.length-=u;do i[l++]=p[h++];while(--u);r.length===
0&&(r.mode=za);break;case bs:if(c===0)break e;i[l++]=r.length,c--,r.mode=za;break;case Rn:if(r.wrap){for(;o<32;){if(s===0)break e;s--,n|=a[A++]<<o,o+=8}if(d-=c,
e.total_out+=d,r.total+=d,d&&(e.adler=r.check=r.flags?ze(r.check,i,d,l-d):Sn(r.check,i,d,l-d)),d=c,(r.flags?n:Cs(n))!==r.check){e.msg="incorrect data check",r.mode=
J;break}n=0,o=0}r.mode=ws;case ws:if(r.wrap&&r.flags){for(;o<32;){if(s===0)break e;s--,n+=a[A++]<<o,o+=8}if(n!==(r.total&4294967295)){e.msg="incorrect length ch\
eck",r.mode=J;break}n=0,o=0}r.mode=xs;case xs:P=Uh;break e;case J:P=_s;break e;case Tn:return Fn;case Wh:default:return Le}return e.next_out=l,e.avail_out=c,e.next_in=
A,e.avail_in=s,r.hold=n,r.bits=o,(r.wsize||d!==e.avail_out&&r.mode<J&&(r.mode<Rn||t!==es))&&Fs(e,e.output,e.next_out,d-e.avail_out)?(r.mode=Tn,Fn):(f-=e.avail_in,
d-=e.avail_out,e.total_in+=f,e.total_out+=d,r.total+=d,r.wrap&&d&&(e.adler=r.check=r.flags?ze(r.check,i,d,e.next_out-d):Sn(r.check,i,d,e.next_out-d)),e.data_type=
r.bits+(r.last?64:0)+(r.mode===Je?128:0)+(r.mode===Ia||r.mode===kn?256:0),(f===0&&d===0||t===es)&&P===Ct&&(P=Xh),P)}function Kh(e){if(!e||!e.state)return Le;var t=e.
state;return t.window&&(t.window=null),e.state=null,Ct}function jh(e,t){var r;return!e||!e.state||(r=e.state,(r.wrap&2)===0)?Le:(r.head=t,t.done=!1,Ct)}function $h(e,t){
var r=t.length,a,i,A;return!e||!e.state||(a=e.state,a.wrap!==0&&a.mode!==Ua)?Le:a.mode===Ua&&(i=1,i=Sn(i,t,r,0),i!==a.check)?_s:(A=Fs(e,t,r,r),A?(a.mode=Tn,Fn):
(a.havedict=1,Ct))}Re.inflateReset=Ps;Re.inflateReset2=Ns;Re.inflateResetKeep=Rs;Re.inflateInit=Hh;Re.inflateInit2=Ss;Re.inflate=Jh;Re.inflateEnd=Kh;Re.inflateGetHeader=
jh;Re.inflateSetDictionary=$h;Re.inflateInfo="pako inflate (from Nodeca project)"});var En=R((Vg,Es)=>{"use strict";Es.exports={Z_NO_FLUSH:0,Z_PARTIAL_FLUSH:1,Z_SYNC_FLUSH:2,Z_FULL_FLUSH:3,Z_FINISH:4,Z_BLOCK:5,Z_TREES:6,Z_OK:0,Z_STREAM_END:1,Z_NEED_DICT:2,
Z_ERRNO:-1,Z_STREAM_ERROR:-2,Z_DATA_ERROR:-3,Z_BUF_ERROR:-5,Z_NO_COMPRESSION:0,Z_BEST_SPEED:1,Z_BEST_COMPRESSION:9,Z_DEFAULT_COMPRESSION:-1,Z_FILTERED:1,Z_HUFFMAN_ONLY:2,
Z_RLE:3,Z_FIXED:4,Z_DEFAULT_STRATEGY:0,Z_BINARY:0,Z_TEXT:1,Z_UNKNOWN:2,Z_DEFLATED:8}});var Is=R((Yg,Ms)=>{"use strict";function ep(){this.text=0,this.time=0,this.xflags=0,this.os=0,this.extra=null,this.extra_len=0,this.name="",this.comment="",this.
hcrc=0,this.done=!1}Ms.exports=ep});var Us=R(Yr=>{"use strict";var $t=Ts(),Vr=Ye(),Oa=bn(),$=En(),Mn=_a(),tp=wn(),rp=Is(),zs=Object.prototype.toString;function Lt(e){if(!(this instanceof Lt))return new Lt(
e);this.options=Vr.assign({chunkSize:16384,windowBits:0,to:""},e||{});var t=this.options;t.raw&&t.windowBits>=0&&t.windowBits<16&&(t.windowBits=-t.windowBits,t.
windowBits===0&&(t.windowBits=-15)),t.windowBits>=0&&t.windowBits<16&&!(e&&e.windowBits)&&(t.windowBits+=32),t.windowBits>15&&t.windowBits<48&&(t.windowBits&15)===
0&&(t.windowBits|=15),this.err=0,this.msg="",this.ended=!1,this.chunks=[],this.strm=new tp,this.strm.avail_out=0;var r=$t.inflateInit2(this.strm,t.windowBits);if(r!==
$.Z_OK)throw new Error(Mn[r]);if(this.header=new rp,$t.inflateGetHeader(this.strm,this.header),t.dictionary&&(typeof t.dictionary=="string"?t.dictionary=Oa.string2buf(
t.dictionary):zs.call(t.dictionary)==="[object ArrayBuffer]"&&(t.dictionary=new Uint8Array(t.dictionary)),t.raw&&(r=$t.inflateSetDictionary(this.strm,t.dictionary),
r!==$.Z_OK)))throw new Error(Mn[r])}Lt.prototype.push=function(e,t){var r=this.strm,a=this.options.chunkSize,i=this.options.dictionary,A,l,s,c,n,o=!1;if(this.ended)
return!1;l=t===~~t?t:t===!0?$.Z_FINISH:$.Z_NO_FLUSH,typeof e=="string"?r.input=Oa.binstring2buf(e):zs.call(e)==="[object ArrayBuffer]"?r.input=new Uint8Array(e):
r.input=e,r.next_in=0,r.avail_in=r.input.length;do{if(r.avail_out===0&&(r.output=new Vr.Buf8(a),r.next_out=0,r.avail_out=a),A=$t.inflate(r,$.Z_NO_FLUSH),A===$.Z_NEED_DICT&&
i&&(A=$t.inflateSetDictionary(this.strm,i)),A===$.Z_BUF_ERROR&&o===!0&&(A=$.Z_OK,o=!1),A!==$.Z_STREAM_END&&A!==$.Z_OK)return this.onEnd(A),this.ended=!0,!1;r.next_out&&
(r.avail_out===0||A===$.Z_STREAM_END||r.avail_in===0&&(l===$.Z_FINISH||l===$.Z_SYNC_FLUSH))&&(this.options.to==="string"?(s=Oa.utf8border(r.output,r.next_out),c=
r.next_out-s,n=Oa.buf2string(r.output,s),r.next_out=c,r.avail_out=a-c,c&&Vr.arraySet(r.output,r.output,s,c,0),this.onData(n)):this.onData(Vr.shrinkBuf(r.output,
r.next_out))),r.avail_in===0&&r.avail_out===0&&(o=!0)}while((r.avail_in>0||r.avail_out===0)&&A!==$.Z_STREAM_END);return A===$.Z_STREAM_END&&(l=$.Z_FINISH),l===$.
Z_FINISH?(A=$t.inflateEnd(this.strm),this.onEnd(A),this.ended=!0,A===$.Z_OK):(l===$.Z_SYNC_FLUSH&&(this.onEnd($.Z_OK),r.avail_out=0),!0)};Lt.prototype.onData=function(e){
this.chunks.push(e)};Lt.prototype.onEnd=function(e){e===$.Z_OK&&(this.options.to==="string"?this.result=this.chunks.join(""):this.result=Vr.flattenChunks(this.chunks)),
this.chunks=[],this.err=e,this.msg=this.strm.msg};function In(e,t){var r=new Lt(t);if(r.push(e,!0),r.err)throw r.msg||Mn[r.err];return r.result}function ap(e,t){
return t=t||{},t.raw=!0,In(e,t)}Yr.Inflate=Lt;Yr.inflate=In;Yr.inflateRaw=ap;Yr.ungzip=In});var Ws=R((Zg,Xs)=>{"use strict";var ip=Ye().assign,np=Ql(),op=Us(),Ap=En(),Os={};ip(Os,np,op,Ap);Xs.exports=Os});var Qs=R(Wa=>{"use strict";var lp=typeof Uint8Array<"u"&&typeof Uint16Array<"u"&&typeof Uint32Array<"u",sp=Ws(),Gs=K(),Xa=ge(),cp=lp?"uint8array":"array";Wa.magic=
"\b\0";function Bt(e,t){Xa.call(this,"FlateWorker/"+e),this._pako=null,this._pakoAction=e,this._pakoOptions=t,this.meta={}}Gs.inherits(Bt,Xa);Bt.prototype.processChunk=
function(e){this.meta=e.meta,this._pako===null&&this._createPako(),this._pako.push(Gs.transformTo(cp,e.data),!1)};Bt.prototype.flush=function(){Xa.prototype.flush.
call(this),this._pako===null&&this._createPako(),this._pako.push([],!0)};Bt.prototype.cleanUp=function(){Xa.prototype.cleanUp.call(this),this._pako=null};Bt.prototype.
_createPako=function(){this._pako=new sp[this._pakoAction]({raw:!0,level:this._pakoOptions.level||-1});var e=this;this._pako.onData=function(t){e.push({data:t,meta:e.
meta})}};Wa.compressWorker=function(e){return new Bt("Deflate",e)};Wa.uncompressWorker=function(){return new Bt("Inflate",{})}});var Un=R(zn=>{"use strict";var qs=ge();zn.STORE={magic:"\0\0",compressWorker:function(){return new qs("STORE compression")},uncompressWorker:function(){return new qs(
"STORE decompression")}};zn.DEFLATE=Qs()});var On=R(Dt=>{"use strict";Dt.LOCAL_FILE_HEADER="PK";Dt.CENTRAL_FILE_HEADER="PK";Dt.CENTRAL_DIRECTORY_END="PK";Dt.ZIP64_CENTRAL_DIRECTORY_LOCATOR="PK\x07";
Dt.ZIP64_CENTRAL_DIRECTORY_END="PK";Dt.DATA_DESCRIPTOR="PK\x07\b"});var Zs=R(($g,Hs)=>{"use strict";var er=K(),tr=ge(),Xn=Wt(),Vs=xa(),Ga=On(),H=function(e,t){var r="",a;for(a=0;a<t;a++)r+=String.fromCharCode(e&255),e=e>>>8;return r},
fp=function(e,t){var r=e;return e||(r=t?16893:33204),(r&65535)<<16},dp=function(e){return(e||0)&63},Ys=function(e,t,r,a,i,A){var l=e.file,s=e.compression,c=A!==
Xn.utf8encode,n=er.transformTo("string",A(l.name)),o=er.transformTo("string",Xn.utf8encode(l.name)),f=l.comment,d=er.transformTo("string",A(f)),u=er.transformTo(
"string",Xn.utf8encode(f)),h=o.length!==l.name.length,p=u.length!==f.length,b,m,v="",y="",w="",g=l.dir,B=l.date,D={crc32:0,compressedSize:0,uncompressedSize:0};
(!t||r)&&(D.crc32=e.crc32,D.compressedSize=e.compressedSize,D.uncompressedSize=e.uncompressedSize);var P=0;t&&(P|=8),!c&&(h||p)&&(P|=2048);var _=0,C=0;g&&(_|=16),
i==="UNIX"?(C=798,_|=fp(l.unixPermissions,g)):(C=20,_|=dp(l.dosPermissions,g)),b=B.getUTCHours(),b=b<<6,b=b|B.getUTCMinutes(),b=b<<5,b=b|B.getUTCSeconds()/2,m=B.
getUTCFullYear()-1980,m=m<<4,m=m|B.getUTCMonth()+1,m=m<<5,m=m|B.getUTCDate(),h&&(y=H(1,1)+H(Vs(n),4)+o,v+="up"+H(y.length,2)+y),p&&(w=H(1,1)+H(Vs(d),4)+u,v+="uc"+
H(w.length,2)+w);var L="";L+=`
\0`,L+=H(P,2),L+=s.magic,L+=H(b,2),L+=H(m,2),L+=H(D.crc32,4),L+=H(D.compressedSize,4),L+=H(D.uncompressedSize,4),L+=H(n.length,2),L+=H(v.length,2);var U=Ga.LOCAL_FILE_HEADER+
L+n+v,Y=Ga.CENTRAL_FILE_HEADER+H(C,2)+L+H(d.length,2)+"\0\0\0\0"+H(_,4)+H(a,4)+n+v+d;return{fileRecord:U,dirRecord:Y}},up=function(e,t,r,a,i){var A="",l=er.transformTo(
"string",i(a));return A=Ga.CENTRAL_DIRECTORY_END+"\0\0\0\0"+H(e,2)+H(e,2)+H(t,4)+H(r,4)+H(l.length,2)+l,A},hp=function(e){var t="";return t=Ga.DATA_DESCRIPTOR+H(
e.crc32,4)+H(e.compressedSize,4)+H(e.uncompressedSize,4),t};function Pe(e,t,r,a){tr.call(this,"ZipFileWorker"),this.bytesWritten=0,this.zipComment=t,this.zipPlatform=
r,this.encodeFileName=a,this.streamFiles=e,this.accumulate=!1,this.contentBuffer=[],this.dirRecords=[],this.currentSourceOffset=0,this.entriesCount=0,this.currentFile=
null,this._sources=[]}er.inherits(Pe,tr);Pe.prototype.push=function(e){var t=e.meta.percent||0,r=this.entriesCount,a=this._sources.length;this.accumulate?this.contentBuffer.
push(e):(this.bytesWritten+=e.data.length,tr.prototype.push.call(this,{data:e.data,meta:{currentFile:this.currentFile,percent:r?(t+100*(r-a-1))/r:100}}))};Pe.prototype.
openedSource=function(e){this.currentSourceOffset=this.bytesWritten,this.currentFile=e.file.name;var t=this.streamFiles&&!e.file.dir;if(t){var r=Ys(e,t,!1,this.
currentSourceOffset,this.zipPlatform,this.encodeFileName);this.push({data:r.fileRecord,meta:{percent:0}})}else this.accumulate=!0};Pe.prototype.closedSource=function(e){
this.accumulate=!1;var t=this.streamFiles&&!e.file.dir,r=Ys(e,t,!0,this.currentSourceOffset,this.zipPlatform,this.encodeFileName);if(this.dirRecords.push(r.dirRecord),
t)this.push({data:hp(e),meta:{percent:100}});else for(this.push({data:r.fileRecord,meta:{percent:0}});this.contentBuffer.length;)this.push(this.contentBuffer.shift());
this.currentFile=null};Pe.prototype.flush=function(){for(var e=this.bytesWritten,t=0;t<this.dirRecords.length;t++)this.push({data:this.dirRecords[t],meta:{percent:100}});
var r=this.bytesWritten-e,a=up(this.dirRecords.length,r,e,this.zipComment,this.encodeFileName);this.push({data:a,meta:{percent:100}})};Pe.prototype.prepareNextSource=
function(){this.previous=this._sources.shift(),this.openedSource(this.previous.streamInfo),this.isPaused?this.previous.pause():this.previous.resume()};Pe.prototype.
registerPrevious=function(e){this._sources.push(e);var t=this;return e.on("data",function(r){t.processChunk(r)}),e.on("end",function(){t.closedSource(t.previous.
streamInfo),t._sources.length?t.prepareNextSource():t.end()}),e.on("error",function(r){t.error(r)}),this};Pe.prototype.resume=function(){if(!tr.prototype.resume.
call(this))return!1;if(!this.previous&&this._sources.length)return this.prepareNextSource(),!0;if(!this.previous&&!this._sources.length&&!this.generatedError)return this.
end(),!0};Pe.prototype.error=function(e){var t=this._sources;if(!tr.prototype.error.call(this,e))return!1;for(var r=0;r<t.length;r++)try{t[r].error(e)}catch{}return!0};
Pe.prototype.lock=function(){tr.prototype.lock.call(this);for(var e=this._sources,t=0;t<e.length;t++)e[t].lock()};Hs.exports=Pe});var Ks=R(Js=>{"use strict";var pp=Un(),gp=Zs(),mp=function(e,t){var r=e||t,a=pp[r];if(!a)throw new Error(r+" is not a valid compression method !");return a};Js.
generateWorker=function(e,t,r){var a=new gp(t.streamFiles,r,t.platform,t.encodeFileName),i=0;try{e.forEach(function(A,l){i++;var s=mp(l.options.compression,t.compression),
c=l.options.compressionOptions||t.compressionOptions||{},n=l.dir,o=l.date;l._compressWorker(s,c).withStreamInfo("file",{name:A,dir:n,date:o,comment:l.comment||"",
unixPermissions:l.unixPermissions,dosPermissions:l.dosPermissions}).pipe(a)}),a.entriesCount=i}catch(A){a.error(A)}return a}});var $s=R((tm,js)=>{"use strict";var vp=K(),Qa=ge();function Hr(e,t){Qa.call(this,"Nodejs stream input adapter for "+e),this._upstreamEnded=!1,this._bindStream(t)}
vp.inherits(Hr,Qa);Hr.prototype._bindStream=function(e){var t=this;this._stream=e,e.pause(),e.on("data",function(r){t.push({data:r,meta:{percent:0}})}).on("erro\
r",function(r){t.isPaused?this.generatedError=r:t.error(r)}).on("end",function(){t.isPaused?t._upstreamEnded=!0:t.end()})};Hr.prototype.pause=function(){return Qa.
prototype.pause.call(this)?(this._stream.pause(),!0):!1};Hr.prototype.resume=function(){return Qa.prototype.resume.call(this)?(this._upstreamEnded?this.end():this.
_stream.resume(),!0):!1};js.exports=Hr});var sc=R((rm,lc)=>{"use strict";var yp=Wt(),Zr=K(),ac=ge(),bp=qi(),ic=Vi(),ec=Ca(),wp=tl(),xp=Ks(),tc=Lr(),Cp=$s(),nc=function(e,t,r){var a=Zr.getTypeOf(t),i,A=Zr.
extend(r||{},ic);A.date=A.date||new Date,A.compression!==null&&(A.compression=A.compression.toUpperCase()),typeof A.unixPermissions=="string"&&(A.unixPermissions=
parseInt(A.unixPermissions,8)),A.unixPermissions&&A.unixPermissions&16384&&(A.dir=!0),A.dosPermissions&&A.dosPermissions&16&&(A.dir=!0),A.dir&&(e=oc(e)),A.createFolders&&
(i=Lp(e))&&Ac.call(this,i,!0);var l=a==="string"&&A.binary===!1&&A.base64===!1;(!r||typeof r.binary>"u")&&(A.binary=!l);var s=t instanceof ec&&t.uncompressedSize===
0;(s||A.dir||!t||t.length===0)&&(A.base64=!1,A.binary=!0,t="",A.compression="STORE",a="string");var c=null;t instanceof ec||t instanceof ac?c=t:tc.isNode&&tc.isStream(
t)?c=new Cp(e,t):c=Zr.prepareContent(e,t,A.binary,A.optimizedBinaryString,A.base64);var n=new wp(e,c,A);this.files[e]=n},Lp=function(e){e.slice(-1)==="/"&&(e=e.
substring(0,e.length-1));var t=e.lastIndexOf("/");return t>0?e.substring(0,t):""},oc=function(e){return e.slice(-1)!=="/"&&(e+="/"),e},Ac=function(e,t){return t=
typeof t<"u"?t:ic.createFolders,e=oc(e),this.files[e]||nc.call(this,e,null,{dir:!0,createFolders:t}),this.files[e]};function rc(e){return Object.prototype.toString.
call(e)==="[object RegExp]"}var Bp={load:function(){throw new Error("This method has been removed in JSZip 3.0, please check the upgrade guide.")},forEach:function(e){
var t,r,a;for(t in this.files)a=this.files[t],r=t.slice(this.root.length,t.length),r&&t.slice(0,this.root.length)===this.root&&e(r,a)},filter:function(e){var t=[];
return this.forEach(function(r,a){e(r,a)&&t.push(a)}),t},file:function(e,t,r){if(arguments.length===1)if(rc(e)){var a=e;return this.filter(function(A,l){return!l.
dir&&a.test(A)})}else{var i=this.files[this.root+e];return i&&!i.dir?i:null}else e=this.root+e,nc.call(this,e,t,r);return this},folder:function(e){if(!e)return this;
if(rc(e))return this.filter(function(i,A){return A.dir&&e.test(i)});var t=this.root+e,r=Ac.call(this,t),a=this.clone();return a.root=r.name,a},remove:function(e){
e=this.root+e;var t=this.files[e];if(t||(e.slice(-1)!=="/"&&(e+="/"),t=this.files[e]),t&&!t.dir)delete this.files[e];else for(var r=this.filter(function(i,A){return A.
name.slice(0,e.length)===e}),a=0;a<r.length;a++)delete this.files[r[a].name];return this},generate:function(){throw new Error("This method has been removed in J\
SZip 3.0, please check the upgrade guide.")},generateInternalStream:function(e){var t,r={};try{if(r=Zr.extend(e||{},{streamFiles:!1,compression:"STORE",compressionOptions:null,
type:"",platform:"DOS",comment:null,mimeType:"application/zip",encodeFileName:yp.utf8encode}),r.type=r.type.toLowerCase(),r.compression=r.compression.toUpperCase(),
r.type==="binarystring"&&(r.type="string"),!r.type)throw new Error("No output type specified.");Zr.checkSupport(r.type),(r.platform==="darwin"||r.platform==="fr\
eebsd"||r.platform==="linux"||r.platform==="sunos")&&(r.platform="UNIX"),r.platform==="win32"&&(r.platform="DOS");var a=r.comment||this.comment||"";t=xp.generateWorker(
this,r,a)}catch(i){t=new ac("error"),t.error(i)}return new bp(t,r.type||"string",r.mimeType)},generateAsync:function(e,t){return this.generateInternalStream(e).
accumulate(t)},generateNodeStream:function(e,t){return e=e||{},e.type||(e.type="nodebuffer"),this.generateInternalStream(e).toNodejsStream(t)}};lc.exports=Bp});var Wn=R((am,fc)=>{"use strict";var Dp=K();function cc(e){this.data=e,this.length=e.length,this.index=0,this.zero=0}cc.prototype={checkOffset:function(e){this.checkIndex(
this.index+e)},checkIndex:function(e){if(this.length<this.zero+e||e<0)throw new Error("End of data reached (data length = "+this.length+", asked index = "+e+").\
 Corrupted zip ?")},setIndex:function(e){this.checkIndex(e),this.index=e},skip:function(e){this.setIndex(this.index+e)},byteAt:function(){},readInt:function(e){
var t=0,r;for(this.checkOffset(e),r=this.index+e-1;r>=this.index;r--)t=(t<<8)+this.byteAt(r);return this.index+=e,t},readString:function(e){return Dp.transformTo(
"string",this.readData(e))},readData:function(){},lastIndexOfSignature:function(){},readAndCheckSignature:function(){},readDate:function(){var e=this.readInt(4);
return new Date(Date.UTC((e>>25&127)+1980,(e>>21&15)-1,e>>16&31,e>>11&31,e>>5&63,(e&31)<<1))}};fc.exports=cc});var Gn=R((im,uc)=>{"use strict";var dc=Wn(),_p=K();function rr(e){dc.call(this,e);for(var t=0;t<this.data.length;t++)e[t]=e[t]&255}_p.inherits(rr,dc);rr.prototype.
byteAt=function(e){return this.data[this.zero+e]};rr.prototype.lastIndexOfSignature=function(e){for(var t=e.charCodeAt(0),r=e.charCodeAt(1),a=e.charCodeAt(2),i=e.
charCodeAt(3),A=this.length-4;A>=0;--A)if(this.data[A]===t&&this.data[A+1]===r&&this.data[A+2]===a&&this.data[A+3]===i)return A-this.zero;return-1};rr.prototype.
readAndCheckSignature=function(e){var t=e.charCodeAt(0),r=e.charCodeAt(1),a=e.charCodeAt(2),i=e.charCodeAt(3),A=this.readData(4);return t===A[0]&&r===A[1]&&a===
A[2]&&i===A[3]};rr.prototype.readData=function(e){if(this.checkOffset(e),e===0)return[];var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.
index+=e,t};uc.exports=rr});var gc=R((nm,pc)=>{"use strict";var hc=Wn(),kp=K();function ar(e){hc.call(this,e)}kp.inherits(ar,hc);ar.prototype.byteAt=function(e){return this.data.charCodeAt(
this.zero+e)};ar.prototype.lastIndexOfSignature=function(e){return this.data.lastIndexOf(e)-this.zero};ar.prototype.readAndCheckSignature=function(e){var t=this.
readData(4);return e===t};ar.prototype.readData=function(e){this.checkOffset(e);var t=this.data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=
e,t};pc.exports=ar});var qn=R((om,vc)=>{"use strict";var mc=Gn(),Rp=K();function Qn(e){mc.call(this,e)}Rp.inherits(Qn,mc);Qn.prototype.readData=function(e){if(this.checkOffset(e),e===
0)return new Uint8Array(0);var t=this.data.subarray(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};vc.exports=Qn});var wc=R((Am,bc)=>{"use strict";var yc=qn(),Pp=K();function Vn(e){yc.call(this,e)}Pp.inherits(Vn,yc);Vn.prototype.readData=function(e){this.checkOffset(e);var t=this.
data.slice(this.zero+this.index,this.zero+this.index+e);return this.index+=e,t};bc.exports=Vn});var Yn=R((lm,Cc)=>{"use strict";var qa=K(),xc=qe(),Np=Gn(),Sp=gc(),Fp=wc(),Tp=qn();Cc.exports=function(e){var t=qa.getTypeOf(e);return qa.checkSupport(t),t==="s\
tring"&&!xc.uint8array?new Sp(e):t==="nodebuffer"?new Fp(e):xc.uint8array?new Tp(qa.transformTo("uint8array",e)):new Np(qa.transformTo("array",e))}});var _c=R((sm,Dc)=>{"use strict";var Hn=Yn(),ct=K(),Ep=Ca(),Lc=xa(),Va=Wt(),Ya=Un(),Mp=qe(),Ip=0,zp=3,Up=function(e){for(var t in Ya)if(Object.prototype.hasOwnProperty.
call(Ya,t)&&Ya[t].magic===e)return Ya[t];return null};function Bc(e,t){this.options=e,this.loadOptions=t}Bc.prototype={isEncrypted:function(){return(this.bitFlag&
1)===1},useUTF8:function(){return(this.bitFlag&2048)===2048},readLocalPart:function(e){var t,r;if(e.skip(22),this.fileNameLength=e.readInt(2),r=e.readInt(2),this.
fileName=e.readData(this.fileNameLength),e.skip(r),this.compressedSize===-1||this.uncompressedSize===-1)throw new Error("Bug or corrupted zip : didn't get enoug\
h information from the central directory (compressedSize === -1 || uncompressedSize === -1)");if(t=Up(this.compressionMethod),t===null)throw new Error("Corrupte\
d zip : compression "+ct.pretty(this.compressionMethod)+" unknown (inner file : "+ct.transformTo("string",this.fileName)+")");this.decompressed=new Ep(this.compressedSize,
this.uncompressedSize,this.crc32,t,e.readData(this.compressedSize))},readCentralPart:function(e){this.versionMadeBy=e.readInt(2),e.skip(2),this.bitFlag=e.readInt(
2),this.compressionMethod=e.readString(2),this.date=e.readDate(),this.crc32=e.readInt(4),this.compressedSize=e.readInt(4),this.uncompressedSize=e.readInt(4);var t=e.
readInt(2);if(this.extraFieldsLength=e.readInt(2),this.fileCommentLength=e.readInt(2),this.diskNumberStart=e.readInt(2),this.internalFileAttributes=e.readInt(2),
this.externalFileAttributes=e.readInt(4),this.localHeaderOffset=e.readInt(4),this.isEncrypted())throw new Error("Encrypted zip are not supported");e.skip(t),this.
readExtraFields(e),this.parseZIP64ExtraField(e),this.fileComment=e.readData(this.fileCommentLength)},processAttributes:function(){this.unixPermissions=null,this.
dosPermissions=null;var e=this.versionMadeBy>>8;this.dir=!!(this.externalFileAttributes&16),e===Ip&&(this.dosPermissions=this.externalFileAttributes&63),e===zp&&
(this.unixPermissions=this.externalFileAttributes>>16&65535),!this.dir&&this.fileNameStr.slice(-1)==="/"&&(this.dir=!0)},parseZIP64ExtraField:function(){if(this.
extraFields[1]){var e=Hn(this.extraFields[1].value);this.uncompressedSize===ct.MAX_VALUE_32BITS&&(this.uncompressedSize=e.readInt(8)),this.compressedSize===ct.MAX_VALUE_32BITS&&
(this.compressedSize=e.readInt(8)),this.localHeaderOffset===ct.MAX_VALUE_32BITS&&(this.localHeaderOffset=e.readInt(8)),this.diskNumberStart===ct.MAX_VALUE_32BITS&&
(this.diskNumberStart=e.readInt(4))}},readExtraFields:function(e){var t=e.index+this.extraFieldsLength,r,a,i;for(this.extraFields||(this.extraFields={});e.index+
4<t;)r=e.readInt(2),a=e.readInt(2),i=e.readData(a),this.extraFields[r]={id:r,length:a,value:i};e.setIndex(t)},handleUTF8:function(){var e=Mp.uint8array?"uint8ar\
ray":"array";if(this.useUTF8())this.fileNameStr=Va.utf8decode(this.fileName),this.fileCommentStr=Va.utf8decode(this.fileComment);else{var t=this.findExtraFieldUnicodePath();
if(t!==null)this.fileNameStr=t;else{var r=ct.transformTo(e,this.fileName);this.fileNameStr=this.loadOptions.decodeFileName(r)}var a=this.findExtraFieldUnicodeComment();
if(a!==null)this.fileCommentStr=a;else{var i=ct.transformTo(e,this.fileComment);this.fileCommentStr=this.loadOptions.decodeFileName(i)}}},findExtraFieldUnicodePath:function(){
var e=this.extraFields[28789];if(e){var t=Hn(e.value);return t.readInt(1)!==1||Lc(this.fileName)!==t.readInt(4)?null:Va.utf8decode(t.readData(e.length-5))}return null},
findExtraFieldUnicodeComment:function(){var e=this.extraFields[25461];if(e){var t=Hn(e.value);return t.readInt(1)!==1||Lc(this.fileComment)!==t.readInt(4)?null:
Va.utf8decode(t.readData(e.length-5))}return null}};Dc.exports=Bc});var Pc=R((cm,Rc)=>{"use strict";var Op=Yn(),Ke=K(),Ne=On(),Xp=_c(),Wp=qe();function kc(e){this.files=[],this.loadOptions=e}kc.prototype={checkSignature:function(e){
if(!this.reader.readAndCheckSignature(e)){this.reader.index-=4;var t=this.reader.readString(4);throw new Error("Corrupted zip or bug: unexpected signature ("+Ke.
pretty(t)+", expected "+Ke.pretty(e)+")")}},isSignature:function(e,t){var r=this.reader.index;this.reader.setIndex(e);var a=this.reader.readString(4),i=a===t;return this.
reader.setIndex(r),i},readBlockEndOfCentral:function(){this.diskNumber=this.reader.readInt(2),this.diskWithCentralDirStart=this.reader.readInt(2),this.centralDirRecordsOnThisDisk=
this.reader.readInt(2),this.centralDirRecords=this.reader.readInt(2),this.centralDirSize=this.reader.readInt(4),this.centralDirOffset=this.reader.readInt(4),this.
zipCommentLength=this.reader.readInt(2);var e=this.reader.readData(this.zipCommentLength),t=Wp.uint8array?"uint8array":"array",r=Ke.transformTo(t,e);this.zipComment=
this.loadOptions.decodeFileName(r)},readBlockZip64EndOfCentral:function(){this.zip64EndOfCentralSize=this.reader.readInt(8),this.reader.skip(4),this.diskNumber=
this.reader.readInt(4),this.diskWithCentralDirStart=this.reader.readInt(4),this.centralDirRecordsOnThisDisk=this.reader.readInt(8),this.centralDirRecords=this.reader.
readInt(8),this.centralDirSize=this.reader.readInt(8),this.centralDirOffset=this.reader.readInt(8),this.zip64ExtensibleData={};for(var e=this.zip64EndOfCentralSize-
44,t=0,r,a,i;t<e;)r=this.reader.readInt(2),a=this.reader.readInt(4),i=this.reader.readData(a),this.zip64ExtensibleData[r]={id:r,length:a,value:i}},readBlockZip64EndOfCentralLocator:function(){
if(this.diskWithZip64CentralDirStart=this.reader.readInt(4),this.relativeOffsetEndOfZip64CentralDir=this.reader.readInt(8),this.disksCount=this.reader.readInt(4),
this.disksCount>1)throw new Error("Multi-volumes zip are not supported")},readLocalFiles:function(){var e,t;for(e=0;e<this.files.length;e++)t=this.files[e],this.
reader.setIndex(t.localHeaderOffset),this.checkSignature(Ne.LOCAL_FILE_HEADER),t.readLocalPart(this.reader),t.handleUTF8(),t.processAttributes()},readCentralDir:function(){
var e;for(this.reader.setIndex(this.centralDirOffset);this.reader.readAndCheckSignature(Ne.CENTRAL_FILE_HEADER);)e=new Xp({zip64:this.zip64},this.loadOptions),e.
readCentralPart(this.reader),this.files.push(e);if(this.centralDirRecords!==this.files.length&&this.centralDirRecords!==0&&this.files.length===0)throw new Error(
"Corrupted zip or bug: expected "+this.centralDirRecords+" records in central dir, got "+this.files.length)},readEndOfCentral:function(){var e=this.reader.lastIndexOfSignature(
Ne.CENTRAL_DIRECTORY_END);if(e<0){var t=!this.isSignature(0,Ne.LOCAL_FILE_HEADER);throw t?new Error("Can't find end of central directory : is this a zip file ? \
If it is, see https://stuk.github.io/jszip/documentation/howto/read_zip.html"):new Error("Corrupted zip: can't find end of central directory")}this.reader.setIndex(
e);var r=e;if(this.checkSignature(Ne.CENTRAL_DIRECTORY_END),this.readBlockEndOfCentral(),this.diskNumber===Ke.MAX_VALUE_16BITS||this.diskWithCentralDirStart===Ke.
MAX_VALUE_16BITS||this.centralDirRecordsOnThisDisk===Ke.MAX_VALUE_16BITS||this.centralDirRecords===Ke.MAX_VALUE_16BITS||this.centralDirSize===Ke.MAX_VALUE_32BITS||
this.centralDirOffset===Ke.MAX_VALUE_32BITS){if(this.zip64=!0,e=this.reader.lastIndexOfSignature(Ne.ZIP64_CENTRAL_DIRECTORY_LOCATOR),e<0)throw new Error("Corrup\
ted zip: can't find the ZIP64 end of central directory locator");if(this.reader.setIndex(e),this.checkSignature(Ne.ZIP64_CENTRAL_DIRECTORY_LOCATOR),this.readBlockZip64EndOfCentralLocator(),
!this.isSignature(this.relativeOffsetEndOfZip64CentralDir,Ne.ZIP64_CENTRAL_DIRECTORY_END)&&(this.relativeOffsetEndOfZip64CentralDir=this.reader.lastIndexOfSignature(
Ne.ZIP64_CENTRAL_DIRECTORY_END),this.relativeOffsetEndOfZip64CentralDir<0))throw new Error("Corrupted zip: can't find the ZIP64 end of central directory");this.
reader.setIndex(this.relativeOffsetEndOfZip64CentralDir),this.checkSignature(Ne.ZIP64_CENTRAL_DIRECTORY_END),this.readBlockZip64EndOfCentral()}var a=this.centralDirOffset+
this.centralDirSize;this.zip64&&(a+=20,a+=12+this.zip64EndOfCentralSize);var i=r-a;if(i>0)this.isSignature(r,Ne.CENTRAL_FILE_HEADER)||(this.reader.zero=i);else if(i<
0)throw new Error("Corrupted zip: missing "+Math.abs(i)+" bytes.")},prepareReader:function(e){this.reader=Op(e)},load:function(e){this.prepareReader(e),this.readEndOfCentral(),
this.readCentralDir(),this.readLocalFiles()}};Rc.exports=kc});var Fc=R((fm,Sc)=>{"use strict";var Zn=K(),Ha=Ut(),Gp=Wt(),Qp=Pc(),qp=Zi(),Nc=Lr();function Vp(e){return new Ha.Promise(function(t,r){var a=e.decompressed.getContentWorker().
pipe(new qp);a.on("error",function(i){r(i)}).on("end",function(){a.streamInfo.crc32!==e.decompressed.crc32?r(new Error("Corrupted zip : CRC32 mismatch")):t()}).
resume()})}Sc.exports=function(e,t){var r=this;return t=Zn.extend(t||{},{base64:!1,checkCRC32:!1,optimizedBinaryString:!1,createFolders:!1,decodeFileName:Gp.utf8decode}),
Nc.isNode&&Nc.isStream(e)?Ha.Promise.reject(new Error("JSZip can't accept a stream when loading a zip file.")):Zn.prepareContent("the loaded zip file",e,!0,t.optimizedBinaryString,
t.base64).then(function(a){var i=new Qp(t);return i.load(a),i}).then(function(i){var A=[Ha.Promise.resolve(i)],l=i.files;if(t.checkCRC32)for(var s=0;s<l.length;s++)
A.push(Vp(l[s]));return Ha.Promise.all(A)}).then(function(i){for(var A=i.shift(),l=A.files,s=0;s<l.length;s++){var c=l[s],n=c.fileNameStr,o=Zn.resolve(c.fileNameStr);
r.file(o,c.decompressed,{binary:!0,optimizedBinaryString:!0,date:c.date,dir:c.dir,comment:c.fileCommentStr.length?c.fileCommentStr:null,unixPermissions:c.unixPermissions,
dosPermissions:c.dosPermissions,createFolders:t.createFolders}),c.dir||(r.file(o).unsafeOriginalName=n)}return A.zipComment.length&&(r.comment=A.zipComment),r})}});var Jn=R((dm,Tc)=>{"use strict";function Be(){if(!(this instanceof Be))return new Be;if(arguments.length)throw new Error("The constructor with parameters has be\
en removed in JSZip 3.0, please check the upgrade guide.");this.files=Object.create(null),this.comment=null,this.root="",this.clone=function(){var e=new Be;for(var t in this)
typeof this[t]!="function"&&(e[t]=this[t]);return e}}Be.prototype=sc();Be.prototype.loadAsync=Fc();Be.support=qe();Be.defaults=Vi();Be.version="3.10.1";Be.loadAsync=
function(e,t){return new Be().loadAsync(e,t)};Be.external=Ut();Tc.exports=Be});var uo=Co(Jn());function ye(e,t,r,a){function i(A){return A instanceof r?A:new r(function(l){l(A)})}return new(r||(r=Promise))(function(A,l){function s(o){try{n(
a.next(o))}catch(f){l(f)}}function c(o){try{n(a.throw(o))}catch(f){l(f)}}function n(o){o.done?A(o.value):i(o.value).then(s,c)}n((a=a.apply(e,t||[])).next())})}var T=914400,ta=12700,ne=`\r
`,Yp=2147483649,Kn=/^[0-9a-fA-F]{6}$/,Hp=1.67,Zp=27,ir={type:"solid",color:"666666",pt:1},Oc=[.05,.1,.05,.1],nr={color:"363636",pt:1},Rt={color:"888888",style:"\
solid",size:1,cap:"flat"},he="000000",De=12,Jp=18,or="LAYOUT_16x9",ao="DEFAULT",Xc="333333",_t={type:"outer",blur:3,offset:23e3/12700,angle:90,color:"000000",opacity:.35,
rotateWithShape:!0},ea=[.5,.5,.5,.5],Ec={color:"000000"},Kp={size:8,color:"FFFFFF",opacity:.75},je="2094734552",Ja="2094734553",Kr="2094734554",io="2094734555",
Wc="2094734556",Jr="ABCDEFGHIJKLMNOPQRSTUVWXYZ".split(""),jr=["C0504D","4F81BD","9BBB59","8064A2","4BACC6","F79646","628FC6","C86360","C0504D","4F81BD","9BBB59",
"8064A2","4BACC6","F79646","628FC6","C86360"],jp=["5DA5DA","FAA43A","60BD68","F17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7","5DA5DA","FAA43A","60BD68","F\
17CB0","B2912F","B276B2","DECF3F","F15854","A7A7A7"],Ar;(function(e){e.left="left",e.center="center",e.right="right",e.justify="justify"})(Ar||(Ar={}));var lr;(function(e){
e.b="b",e.ctr="ctr",e.t="t"})(lr||(lr={}));var Gc="{F7021451-1387-4CA6-816F-3879F97B5CBC}",no;(function(e){e.arraybuffer="arraybuffer",e.base64="base64",e.binarystring=
"binarystring",e.blob="blob",e.nodebuffer="nodebuffer",e.uint8array="uint8array"})(no||(no={}));var oo;(function(e){e.area="area",e.bar="bar",e.bar3d="bar3D",e.
bubble="bubble",e.bubble3d="bubble3D",e.doughnut="doughnut",e.line="line",e.pie="pie",e.radar="radar",e.scatter="scatter"})(oo||(oo={}));var Ao;(function(e){e.accentBorderCallout1=
"accentBorderCallout1",e.accentBorderCallout2="accentBorderCallout2",e.accentBorderCallout3="accentBorderCallout3",e.accentCallout1="accentCallout1",e.accentCallout2=
"accentCallout2",e.accentCallout3="accentCallout3",e.actionButtonBackPrevious="actionButtonBackPrevious",e.actionButtonBeginning="actionButtonBeginning",e.actionButtonBlank=
"actionButtonBlank",e.actionButtonDocument="actionButtonDocument",e.actionButtonEnd="actionButtonEnd",e.actionButtonForwardNext="actionButtonForwardNext",e.actionButtonHelp=
"actionButtonHelp",e.actionButtonHome="actionButtonHome",e.actionButtonInformation="actionButtonInformation",e.actionButtonMovie="actionButtonMovie",e.actionButtonReturn=
"actionButtonReturn",e.actionButtonSound="actionButtonSound",e.arc="arc",e.bentArrow="bentArrow",e.bentUpArrow="bentUpArrow",e.bevel="bevel",e.blockArc="blockAr\
c",e.borderCallout1="borderCallout1",e.borderCallout2="borderCallout2",e.borderCallout3="borderCallout3",e.bracePair="bracePair",e.bracketPair="bracketPair",e.callout1=
"callout1",e.callout2="callout2",e.callout3="callout3",e.can="can",e.chartPlus="chartPlus",e.chartStar="chartStar",e.chartX="chartX",e.chevron="chevron",e.chord=
"chord",e.circularArrow="circularArrow",e.cloud="cloud",e.cloudCallout="cloudCallout",e.corner="corner",e.cornerTabs="cornerTabs",e.cube="cube",e.curvedDownArrow=
"curvedDownArrow",e.curvedLeftArrow="curvedLeftArrow",e.curvedRightArrow="curvedRightArrow",e.curvedUpArrow="curvedUpArrow",e.custGeom="custGeom",e.decagon="dec\
agon",e.diagStripe="diagStripe",e.diamond="diamond",e.dodecagon="dodecagon",e.donut="donut",e.doubleWave="doubleWave",e.downArrow="downArrow",e.downArrowCallout=
"downArrowCallout",e.ellipse="ellipse",e.ellipseRibbon="ellipseRibbon",e.ellipseRibbon2="ellipseRibbon2",e.flowChartAlternateProcess="flowChartAlternateProcess",
e.flowChartCollate="flowChartCollate",e.flowChartConnector="flowChartConnector",e.flowChartDecision="flowChartDecision",e.flowChartDelay="flowChartDelay",e.flowChartDisplay=
"flowChartDisplay",e.flowChartDocument="flowChartDocument",e.flowChartExtract="flowChartExtract",e.flowChartInputOutput="flowChartInputOutput",e.flowChartInternalStorage=
"flowChartInternalStorage",e.flowChartMagneticDisk="flowChartMagneticDisk",e.flowChartMagneticDrum="flowChartMagneticDrum",e.flowChartMagneticTape="flowChartMag\
neticTape",e.flowChartManualInput="flowChartManualInput",e.flowChartManualOperation="flowChartManualOperation",e.flowChartMerge="flowChartMerge",e.flowChartMultidocument=
"flowChartMultidocument",e.flowChartOfflineStorage="flowChartOfflineStorage",e.flowChartOffpageConnector="flowChartOffpageConnector",e.flowChartOnlineStorage="f\
lowChartOnlineStorage",e.flowChartOr="flowChartOr",e.flowChartPredefinedProcess="flowChartPredefinedProcess",e.flowChartPreparation="flowChartPreparation",e.flowChartProcess=
"flowChartProcess",e.flowChartPunchedCard="flowChartPunchedCard",e.flowChartPunchedTape="flowChartPunchedTape",e.flowChartSort="flowChartSort",e.flowChartSummingJunction=
"flowChartSummingJunction",e.flowChartTerminator="flowChartTerminator",e.folderCorner="folderCorner",e.frame="frame",e.funnel="funnel",e.gear6="gear6",e.gear9="\
gear9",e.halfFrame="halfFrame",e.heart="heart",e.heptagon="heptagon",e.hexagon="hexagon",e.homePlate="homePlate",e.horizontalScroll="horizontalScroll",e.irregularSeal1=
"irregularSeal1",e.irregularSeal2="irregularSeal2",e.leftArrow="leftArrow",e.leftArrowCallout="leftArrowCallout",e.leftBrace="leftBrace",e.leftBracket="leftBrac\
ket",e.leftCircularArrow="leftCircularArrow",e.leftRightArrow="leftRightArrow",e.leftRightArrowCallout="leftRightArrowCallout",e.leftRightCircularArrow="leftRig\
htCircularArrow",e.leftRightRibbon="leftRightRibbon",e.leftRightUpArrow="leftRightUpArrow",e.leftUpArrow="leftUpArrow",e.lightningBolt="lightningBolt",e.line="l\
ine",e.lineInv="lineInv",e.mathDivide="mathDivide",e.mathEqual="mathEqual",e.mathMinus="mathMinus",e.mathMultiply="mathMultiply",e.mathNotEqual="mathNotEqual",e.
mathPlus="mathPlus",e.moon="moon",e.noSmoking="noSmoking",e.nonIsoscelesTrapezoid="nonIsoscelesTrapezoid",e.notchedRightArrow="notchedRightArrow",e.octagon="oct\
agon",e.parallelogram="parallelogram",e.pentagon="pentagon",e.pie="pie",e.pieWedge="pieWedge",e.plaque="plaque",e.plaqueTabs="plaqueTabs",e.plus="plus",e.quadArrow=
"quadArrow",e.quadArrowCallout="quadArrowCallout",e.rect="rect",e.ribbon="ribbon",e.ribbon2="ribbon2",e.rightArrow="rightArrow",e.rightArrowCallout="rightArrowC\
allout",e.rightBrace="rightBrace",e.rightBracket="rightBracket",e.round1Rect="round1Rect",e.round2DiagRect="round2DiagRect",e.round2SameRect="round2SameRect",e.
roundRect="roundRect",e.rtTriangle="rtTriangle",e.smileyFace="smileyFace",e.snip1Rect="snip1Rect",e.snip2DiagRect="snip2DiagRect",e.snip2SameRect="snip2SameRect",
e.snipRoundRect="snipRoundRect",e.squareTabs="squareTabs",e.star10="star10",e.star12="star12",e.star16="star16",e.star24="star24",e.star32="star32",e.star4="sta\
r4",e.star5="star5",e.star6="star6",e.star7="star7",e.star8="star8",e.stripedRightArrow="stripedRightArrow",e.sun="sun",e.swooshArrow="swooshArrow",e.teardrop="\
teardrop",e.trapezoid="trapezoid",e.triangle="triangle",e.upArrow="upArrow",e.upArrowCallout="upArrowCallout",e.upDownArrow="upDownArrow",e.upDownArrowCallout="\
upDownArrowCallout",e.uturnArrow="uturnArrow",e.verticalScroll="verticalScroll",e.wave="wave",e.wedgeEllipseCallout="wedgeEllipseCallout",e.wedgeRectCallout="we\
dgeRectCallout",e.wedgeRoundRectCallout="wedgeRoundRectCallout"})(Ao||(Ao={}));var ve;(function(e){e.text1="tx1",e.text2="tx2",e.background1="bg1",e.background2=
"bg2",e.accent1="accent1",e.accent2="accent2",e.accent3="accent3",e.accent4="accent4",e.accent5="accent5",e.accent6="accent6"})(ve||(ve={}));var lo;(function(e){
e.left="left",e.center="center",e.right="right",e.justify="justify"})(lo||(lo={}));var so;(function(e){e.top="top",e.middle="middle",e.bottom="bottom"})(so||(so=
{}));var dt;(function(e){e.ACTION_BUTTON_BACK_OR_PREVIOUS="actionButtonBackPrevious",e.ACTION_BUTTON_BEGINNING="actionButtonBeginning",e.ACTION_BUTTON_CUSTOM="a\
ctionButtonBlank",e.ACTION_BUTTON_DOCUMENT="actionButtonDocument",e.ACTION_BUTTON_END="actionButtonEnd",e.ACTION_BUTTON_FORWARD_OR_NEXT="actionButtonForwardNext",
e.ACTION_BUTTON_HELP="actionButtonHelp",e.ACTION_BUTTON_HOME="actionButtonHome",e.ACTION_BUTTON_INFORMATION="actionButtonInformation",e.ACTION_BUTTON_MOVIE="act\
ionButtonMovie",e.ACTION_BUTTON_RETURN="actionButtonReturn",e.ACTION_BUTTON_SOUND="actionButtonSound",e.ARC="arc",e.BALLOON="wedgeRoundRectCallout",e.BENT_ARROW=
"bentArrow",e.BENT_UP_ARROW="bentUpArrow",e.BEVEL="bevel",e.BLOCK_ARC="blockArc",e.CAN="can",e.CHART_PLUS="chartPlus",e.CHART_STAR="chartStar",e.CHART_X="chartX",
e.CHEVRON="chevron",e.CHORD="chord",e.CIRCULAR_ARROW="circularArrow",e.CLOUD="cloud",e.CLOUD_CALLOUT="cloudCallout",e.CORNER="corner",e.CORNER_TABS="cornerTabs",
e.CROSS="plus",e.CUBE="cube",e.CURVED_DOWN_ARROW="curvedDownArrow",e.CURVED_DOWN_RIBBON="ellipseRibbon",e.CURVED_LEFT_ARROW="curvedLeftArrow",e.CURVED_RIGHT_ARROW=
"curvedRightArrow",e.CURVED_UP_ARROW="curvedUpArrow",e.CURVED_UP_RIBBON="ellipseRibbon2",e.CUSTOM_GEOMETRY="custGeom",e.DECAGON="decagon",e.DIAGONAL_STRIPE="dia\
gStripe",e.DIAMOND="diamond",e.DODECAGON="dodecagon",e.DONUT="donut",e.DOUBLE_BRACE="bracePair",e.DOUBLE_BRACKET="bracketPair",e.DOUBLE_WAVE="doubleWave",e.DOWN_ARROW=
"downArrow",e.DOWN_ARROW_CALLOUT="downArrowCallout",e.DOWN_RIBBON="ribbon",e.EXPLOSION1="irregularSeal1",e.EXPLOSION2="irregularSeal2",e.FLOWCHART_ALTERNATE_PROCESS=
"flowChartAlternateProcess",e.FLOWCHART_CARD="flowChartPunchedCard",e.FLOWCHART_COLLATE="flowChartCollate",e.FLOWCHART_CONNECTOR="flowChartConnector",e.FLOWCHART_DATA=
"flowChartInputOutput",e.FLOWCHART_DECISION="flowChartDecision",e.FLOWCHART_DELAY="flowChartDelay",e.FLOWCHART_DIRECT_ACCESS_STORAGE="flowChartMagneticDrum",e.FLOWCHART_DISPLAY=
"flowChartDisplay",e.FLOWCHART_DOCUMENT="flowChartDocument",e.FLOWCHART_EXTRACT="flowChartExtract",e.FLOWCHART_INTERNAL_STORAGE="flowChartInternalStorage",e.FLOWCHART_MAGNETIC_DISK=
"flowChartMagneticDisk",e.FLOWCHART_MANUAL_INPUT="flowChartManualInput",e.FLOWCHART_MANUAL_OPERATION="flowChartManualOperation",e.FLOWCHART_MERGE="flowChartMerg\
e",e.FLOWCHART_MULTIDOCUMENT="flowChartMultidocument",e.FLOWCHART_OFFLINE_STORAGE="flowChartOfflineStorage",e.FLOWCHART_OFFPAGE_CONNECTOR="flowChartOffpageConne\
ctor",e.FLOWCHART_OR="flowChartOr",e.FLOWCHART_PREDEFINED_PROCESS="flowChartPredefinedProcess",e.FLOWCHART_PREPARATION="flowChartPreparation",e.FLOWCHART_PROCESS=
"flowChartProcess",e.FLOWCHART_PUNCHED_TAPE="flowChartPunchedTape",e.FLOWCHART_SEQUENTIAL_ACCESS_STORAGE="flowChartMagneticTape",e.FLOWCHART_SORT="flowChartSort",
e.FLOWCHART_STORED_DATA="flowChartOnlineStorage",e.FLOWCHART_SUMMING_JUNCTION="flowChartSummingJunction",e.FLOWCHART_TERMINATOR="flowChartTerminator",e.FOLDED_CORNER=
"folderCorner",e.FRAME="frame",e.FUNNEL="funnel",e.GEAR_6="gear6",e.GEAR_9="gear9",e.HALF_FRAME="halfFrame",e.HEART="heart",e.HEPTAGON="heptagon",e.HEXAGON="hex\
agon",e.HORIZONTAL_SCROLL="horizontalScroll",e.ISOSCELES_TRIANGLE="triangle",e.LEFT_ARROW="leftArrow",e.LEFT_ARROW_CALLOUT="leftArrowCallout",e.LEFT_BRACE="left\
Brace",e.LEFT_BRACKET="leftBracket",e.LEFT_CIRCULAR_ARROW="leftCircularArrow",e.LEFT_RIGHT_ARROW="leftRightArrow",e.LEFT_RIGHT_ARROW_CALLOUT="leftRightArrowCall\
out",e.LEFT_RIGHT_CIRCULAR_ARROW="leftRightCircularArrow",e.LEFT_RIGHT_RIBBON="leftRightRibbon",e.LEFT_RIGHT_UP_ARROW="leftRightUpArrow",e.LEFT_UP_ARROW="leftUp\
Arrow",e.LIGHTNING_BOLT="lightningBolt",e.LINE_CALLOUT_1="borderCallout1",e.LINE_CALLOUT_1_ACCENT_BAR="accentCallout1",e.LINE_CALLOUT_1_BORDER_AND_ACCENT_BAR="a\
ccentBorderCallout1",e.LINE_CALLOUT_1_NO_BORDER="callout1",e.LINE_CALLOUT_2="borderCallout2",e.LINE_CALLOUT_2_ACCENT_BAR="accentCallout2",e.LINE_CALLOUT_2_BORDER_AND_ACCENT_BAR=
"accentBorderCallout2",e.LINE_CALLOUT_2_NO_BORDER="callout2",e.LINE_CALLOUT_3="borderCallout3",e.LINE_CALLOUT_3_ACCENT_BAR="accentCallout3",e.LINE_CALLOUT_3_BORDER_AND_ACCENT_BAR=
"accentBorderCallout3",e.LINE_CALLOUT_3_NO_BORDER="callout3",e.LINE_CALLOUT_4="borderCallout4",e.LINE_CALLOUT_4_ACCENT_BAR="accentCallout3=4",e.LINE_CALLOUT_4_BORDER_AND_ACCENT_BAR=
"accentBorderCallout4",e.LINE_CALLOUT_4_NO_BORDER="callout4",e.LINE="line",e.LINE_INVERSE="lineInv",e.MATH_DIVIDE="mathDivide",e.MATH_EQUAL="mathEqual",e.MATH_MINUS=
"mathMinus",e.MATH_MULTIPLY="mathMultiply",e.MATH_NOT_EQUAL="mathNotEqual",e.MATH_PLUS="mathPlus",e.MOON="moon",e.NON_ISOSCELES_TRAPEZOID="nonIsoscelesTrapezoid",
e.NOTCHED_RIGHT_ARROW="notchedRightArrow",e.NO_SYMBOL="noSmoking",e.OCTAGON="octagon",e.OVAL="ellipse",e.OVAL_CALLOUT="wedgeEllipseCallout",e.PARALLELOGRAM="par\
allelogram",e.PENTAGON="homePlate",e.PIE="pie",e.PIE_WEDGE="pieWedge",e.PLAQUE="plaque",e.PLAQUE_TABS="plaqueTabs",e.QUAD_ARROW="quadArrow",e.QUAD_ARROW_CALLOUT=
"quadArrowCallout",e.RECTANGLE="rect",e.RECTANGULAR_CALLOUT="wedgeRectCallout",e.REGULAR_PENTAGON="pentagon",e.RIGHT_ARROW="rightArrow",e.RIGHT_ARROW_CALLOUT="r\
ightArrowCallout",e.RIGHT_BRACE="rightBrace",e.RIGHT_BRACKET="rightBracket",e.RIGHT_TRIANGLE="rtTriangle",e.ROUNDED_RECTANGLE="roundRect",e.ROUNDED_RECTANGULAR_CALLOUT=
"wedgeRoundRectCallout",e.ROUND_1_RECTANGLE="round1Rect",e.ROUND_2_DIAG_RECTANGLE="round2DiagRect",e.ROUND_2_SAME_RECTANGLE="round2SameRect",e.SMILEY_FACE="smil\
eyFace",e.SNIP_1_RECTANGLE="snip1Rect",e.SNIP_2_DIAG_RECTANGLE="snip2DiagRect",e.SNIP_2_SAME_RECTANGLE="snip2SameRect",e.SNIP_ROUND_RECTANGLE="snipRoundRect",e.
SQUARE_TABS="squareTabs",e.STAR_10_POINT="star10",e.STAR_12_POINT="star12",e.STAR_16_POINT="star16",e.STAR_24_POINT="star24",e.STAR_32_POINT="star32",e.STAR_4_POINT=
"star4",e.STAR_5_POINT="star5",e.STAR_6_POINT="star6",e.STAR_7_POINT="star7",e.STAR_8_POINT="star8",e.STRIPED_RIGHT_ARROW="stripedRightArrow",e.SUN="sun",e.SWOOSH_ARROW=
"swooshArrow",e.TEAR="teardrop",e.TRAPEZOID="trapezoid",e.UP_ARROW="upArrow",e.UP_ARROW_CALLOUT="upArrowCallout",e.UP_DOWN_ARROW="upDownArrow",e.UP_DOWN_ARROW_CALLOUT=
"upDownArrowCallout",e.UP_RIBBON="ribbon2",e.U_TURN_ARROW="uturnArrow",e.VERTICAL_SCROLL="verticalScroll",e.WAVE="wave"})(dt||(dt={}));var x;(function(e){e.AREA=
"area",e.BAR="bar",e.BAR3D="bar3D",e.BUBBLE="bubble",e.BUBBLE3D="bubble3D",e.DOUGHNUT="doughnut",e.LINE="line",e.PIE="pie",e.RADAR="radar",e.SCATTER="scatter"})(
x||(x={}));var $a;(function(e){e.TEXT1="tx1",e.TEXT2="tx2",e.BACKGROUND1="bg1",e.BACKGROUND2="bg2",e.ACCENT1="accent1",e.ACCENT2="accent2",e.ACCENT3="accent3",e.
ACCENT4="accent4",e.ACCENT5="accent5",e.ACCENT6="accent6"})($a||($a={}));var ft;(function(e){e.chart="chart",e.image="image",e.line="line",e.rect="rect",e.text=
"text",e.placeholder="placeholder"})(ft||(ft={}));var F;(function(e){e.chart="chart",e.hyperlink="hyperlink",e.image="image",e.media="media",e.online="online",e.
placeholder="placeholder",e.table="table",e.tablecell="tablecell",e.text="text",e.notes="notes"})(F||(F={}));var $r;(function(e){e.title="title",e.body="body",e.
image="pic",e.chart="chart",e.table="tbl",e.media="media"})($r||($r={}));var sr;(function(e){e.DEFAULT="&#x2022;",e.CHECK="&#x2713;",e.STAR="&#x2605;",e.TRIANGLE=
"&#x25B6;"})(sr||(sr={}));var cr="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAGQAAAB3CAYAAAD1oOVhAAAGAUlEQVR4Xu2dT0xcRRzHf7tAYSsc0EBSIq2xEg8mtTGebVzEqOVIolz0\
siRE4gGTStqKwdpWsXoyGhMuyAVJOHBgqyvLNgonDkabeCBYW/8kTUr0wsJC+Wfm0bfuvn37Znbem9mR9303mJnf/Pb7ed95M7PDI5JIJPYJV5EC7e3t1N/fT62trdqViQCIu+bVgpIHEo/Hqbe3V/sdYVKHyWSS\
ZmZm8ilVA0oeyNjYmEnaVC2Xvr6+qg5fAOJAz4DU1dURGzFSqZRVqtMpAFIGyMjICC0vL9PExIRWKADiAYTNshYWFrRCARAOEFZcCKWtrY0GBgaUTYkBRACIE4rKZwqACALR5RQAqQCIDqcASIVAVDsFQCSAqHQK\
gEgCUeUUAPEBRIVTAMQnEBvK5OQkbW9vk991CoAEAMQJxc86BUACAhKUUwAkQCBBOAVAAgbi1ykAogCIH6cAiCIgsk4BEIVAZJwCIIqBVLqiBxANQFgXS0tLND4+zl08AogmIG5OSSQS1gGKwgtANAIRcQqAaAbC\
e6YASBWA2E6xDyeyDUl7+AKQMkDYYevm5mZHabA/Li4uUiaTsYLau8QA4gLE/hU7wajyYtv1hReDAiAOxQcHBymbzark4BkbQKom/X8dp9Npmpqasn4BIAYAYSnYp+4BBEAMUcCwNOCQsAKZnp62NtQOw8WmwT09\
PUo+ijaHsOMx7GppaaH6+nolH0Z10K2tLVpdXbW6UfV3mNqBdHd3U1NTk2rtlMRfW1uj2dlZAFGirkRQAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRsAJEQTWUTAFGprkRs\
AJEQTWUTAGHqrm8caPzQ0WC1logbeiC7X3xJm0PvUmRzh45cuki1588FAmVn9BO6P3yF9utrqGH0MtW82S8UN9RA9v/4k7InjhcJFTs/TLVXLwmJV67S7vD7tHF5pKi46fYdosdOcOOGG8j1OcqefbFEJD9Q3GCw\
DhqT31HklS4A8VRgfYM2Op6k3bt/BQJl58J7lPvwg5JYNccepaMry0LPqFA7hCm39+NNyp2J0172b19QysGINj5CsRtpij57musOViH0QPJQXn6J9u7dlYJSFkbrMYolrwvDAJAC+WWdEpQz7FTgECeUCpzi6Yxv\
vqXoM6eEhqnCSgDikEzUKUE7Aw7xuHctKB5OYU3dZlNR9syQdAaAcAYTC0pXF+39c09o2Ik+3EqxVKqiB7hbYAxZkk4pbBaEM+AQofv+wTrFwylBOQNABIGwavdfe4O2pg5elO+86l99nY58/VUF0byrYsjiSFlu\
NlXYrOHcBar7+EogUADEQ0YRGHbzoKAASBkg2+9cpM1rV0tK2QOcXW7bLEFAARAXIF4w2DrDWoeUWaf4hQIgDiA8GPZ2iNfi0Q8UACkAIgrDbrJ385eDxaPLLrEsFAB5oG6lMPJQPLZZZKAACBGVhcG2Q+bmuLu2\
nk55e4jqPv1IeEoceiBeX7s2zCa5MAqdstl91vfXwaEGsv/rb5TtOFk6tWXOuJGh6KmnhO9sayrMninPx103JBtXblHkice58cINZP4Hyr5wpkgkdiChEmc4FWazLzenNKa/p0jncwDiqcD6BuWePk07t1asatZG\
oYQzSqA4nFJ7soNiP/+EUyfc25GI2GG53dHPrKo1g/1Cw4pIXLrzO+1c+/wg7tBbFDle/EbQcjFCPWQJCau5EoBoFpzXHYDwFNJcDiCaBed1ByA8hTSXA4hmwXndAQhPIc3lAKJZcF53AMJTSHM5gGgWnNcdgPAU\
0lwOIJoF53UHIDyFNJcfSiCdnZ0Ui8U0SxlMd7lcjubn561gh+Y1scFIU/0o/3sgeLO12E2k7UXKYumgFoAYdg8ACIAYpoBh6cAhAGKYAoalA4cAiGEKGJYOHAIghilgWDpwCIAYpoBh6cAhAGKYAoalA4cAiGEK\
GJYOHAIghilgWDpwCIAYpoBh6ZQ4JB6PKzviYthnNy4d9h+1M5mMlVckkUjsG5dhiBMCEMPg/wuOfrZZ/RSywQAAAABJRU5ErkJggg==",$p="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAB4AA\
AAVnCAYAAACzfHDVAAAAYHpUWHRSYXcgcHJvZmlsZSB0eXBlIGV4aWYAAHjaVcjJDYAwDEXBu6ughBfH+YnLQSwSHVA+Yrkwx7HtPHabHuEWrQ+lBBAZ6TMweBWoCwUH8quZH6VWFXVT696zxp12ARkVFEqn8wB8\
AAAACXBIWXMAAC4jAAAuIwF4pT92AADZLklEQVR42uzdd5hV9Z0/8M+dmcsUZmDovYOhKCiKYhR7JJuoSTCWGFI0WUxijBoTTXazVlyza4maYm9rTRSJigVsqCDNQhHBAogKCEgRMjMMU+7vj93sL8kqClLmnPt6\
PY+PeXZM9vP9vO8jZ+Y955xMfJLjorBrRMuSgmiViyjN1Ee2oSCyucbIBAAAAAAAAADbXaYgcoWNUZcrirpMbdRsysa69wbF+rggGrf439vSF7seF12aFUTnxvoosGIAAAAAAACAXacgoqEgF++/VRgr4r5o+Kh/\
pvD//F8uiII+LaPrum/EXzqui2b1ddHGKgEAAAAAAAB2rVxEQWMmWrQtjHZlA6N2w2tR84//zP8pgHu3ib6NBdG+zdqorK6KVUXZaB85j3sGAAAAAAAAaAoaG6OwIBdtyneP2PBabPzbr/1dAdx3VHRtyESHiIhc\
YzQrLo7WmVzkcjmPgAYAAAAAAABoSgpy0eIfS+D/LYD7fy3abC6Inn/7X2hsjELlLwAAAAAAAEDT9D8lcM1fHwddFBFxyAVR9M686PVp/gfqayKiJiLqLBMAAAAAAABgh8hGRGlEUekn/6PFEb3ikNgQk6O+KCJi\
6dzoksv83/cB/1X9xoiaJdmoWxlRV1dk2QAAAAAAAAA7QTZbH9muERX96v7n9t7/q6Exinq3i86LI94pjOOisHUu+uYykfmof7h+Y8Sa6aVRt74gGhs9DRoAAAAAAABgZ2lsLIi69QWxeUUmSjs0/vedwR8hk4uy\
dSfE+wVd6qOyMfMx7/mtj9jwUtbjngEAAAAAAAB2obrqolg7IxtR/9Ffb4wo7P5GtCwobRaVH/c/UvNmNuqqPfIZAAAAAAAAYFerqy6KmjezH/v1ktpoVZBr/PgCeMN7yl8AAAAAAACApmJLHW5jUVQWNDSP+Q3Z\
eLco4i9/+8X6teHRzwAAAAAAAABNSd3/dLn/oLAoqqIuVhXFxhhSGB/xqGjlLwAAAAAAAECTU1eTjaK/KXSLIv7SWB+bc5ko9YxnAAAAAAAAgATJFv393bz1EeV//c8F1gMAAAAAAACQDgpgAAAAAAAAgJRQAAMA\
AAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABI\
CQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAA\
AAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmh\
AAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAA\
AACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTA\
AAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAA\
AFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgA\
AAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABA\
SiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAA\
AAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJ\
BTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAA\
AACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEA\
BgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAA\
AJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAA\
AAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAA\
UkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAA\
AAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBK\
KIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAA\
AAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkF\
MAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAAkBIKYAAAAAAA\
AICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAAAAAAAAApoQAG\
AAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABSQgEMAAAAAAAA\
kBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAAAAAAICUUwAAA\
AAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKSEAhgAAAAAAAAgJRTAAAAAAAAAACmhAAYAAAAAAABICQUwAAAAAAAAQEoogAEAAAAAAABS\
QgEMAAAAAAAAkBIKYAAAAAAAAICUUAADAAAAAAAApIQCGAAAAAAAACAlFMAAAAAAAAAAKaEABgAAAAAAAEgJBTAAAAAAAABASiiAAQAAAAAAAFJCAQwAAAAAAACQEgpgAAAAAAAAgJRQAAMAAAAAAACkhAIYAAAA\
AAAAICUUwAAAAAAAAAApoQAGAAAAAAAASAkFMAAAAAAAAEBKKIABAAAAAAAAUkIBDAAAAAAAAJASCmAAAAAAAACAlFAAAwAAAAAAAKREkRUAAACwrUpLSwuGDRvWfMCAAS26du3avKysrLiioqKkZcuWzZs1a1bc\
vHnz0tLS0rJsNtusuLi4ebNmzUoLCgo+8/eijY2N9Zs3b66pra2tqqur21xTU1NdVVVVs2nTptqNGzdWbdiwoeYvf/nL5hUrVlQtWLBgw6xZs6pqamoaJQYAAEDaKYABAACIiIghQ4aUHnTQQW379u3bql27dq3a\
t2/fpkWLFq2bN29eWVpa2qpZs2bNCwsLm2ez2fLCwsLyoqKi8sLCwtKknK+hoaG6vr6+qqGh4S91dXV/aWhoqNq8eXNVTU3NuqqqqvUbNmxYu2rVqjWrV69e99Zbb6177rnnPpgzZ06NTwYAAABJogAGAADIA8OG\
DWt+xBFHdBwwYECnLl26dGjdunXHFi1adCgtLe1YUlLSvlmzZq0KCgqK07yDwsLCssLCwrKIaPdp/zuNjY21mzdvXrdp06ZVNTU172/YsGHl2rVr31+2bNnKBQsWrHjyySffnzVrVpVPGAAAAE1Fpuexsd9HfaF+\
ZcSal0ptCAAAIAE6deqUPf744zvtueeeXbp3796lbdu2XSorKzuXlpZ2KS0t7VBYWFhhSztGQ0PDxpqampU1NTXL169fv+yDDz5Y9s477yybPXv2sj/96U8rVqxYUWdLAAAAbE9t9q6Jog4f/TUFMAAAQEJks9nM\
t7/97Y4jRozo1bdv397t2rXrXl5e3rWsrKxzcXFx+4gosKUmp7G2tnZVTU3Nso0bNy5btWrV0tdff/2tJ598cvG999672noAAADYFgpgAACAhPne977X6a9Fb/v27Xu1bNmyV1lZWa8kvXOXLauvr9/wl7/8ZdG6\
desWL1u2bNHChQsX/fGPf1w8derUjbYDAADAliiAAQAAmqhsNps59dRTuxx66KH9+/Tp87n27dv3Ly8v719UVOSRzXlq06ZNKzZu3Pj6+++//8abb775xqOPPvrG3XffvcpmAAAA+CsFMAAAQBNx6qmndvniF784\
qHfv3v3btWv3uYqKis8VFhaW2wxbUl9fv37Dhg1vfPDBB68vXrz4jccee2z+jTfeuNxmAAAA8pMCGAAAYBc45phjWn/rW9/aq3///kPatGnTv6Kiop9HOLO9NDQ0VG/cuPGtNWvWLFy4cOGcO+6445WHHnporc0A\
AACknwIYAABgJzjjjDO6f+lLX9qrV69eg1u3bj2orKysR0RkbIadJFddXb103bp18xcvXjz30UcffeXqq69+x1oAAADSRwEMAACwnZWWlhb86le/2u3QQw8d1r17931btmw5qLCwsMxmaEoaGhqqP/zww/nvvPPO\
zGeeeWbW2LFj36ipqWm0GQAAgGRTAAMAAGwHP/7xj7t+9atf3bdXr15D27Ztu1c2m21jKyRJXV3dmg8++OCVRYsWvfznP/95xh/+8IdltgIAAJA8CmAAAIBtcOKJJ7Y75ZRTDujXr9+w1q1bD81ms61shTSpq6tb\
t3bt2pfffPPNWbfccsvUe++9d7WtAAAANH0KYAAAgE+hoqKi4IILLhg0YsSI/bp27bpfy5YtB2YymUKbIR/kcrmGDz/8cP6777474/nnn59x4YUXvrZx40aPiwYAAGiCFMAAAAAf4/jjj2/7/e9//8D+/fsf2Lp1\
630KCgpKbAUiGhsbN61fv37eW2+9NeWGG2545u67715lKwAAAE2DAhgAAOB/ZLPZzAUXXPC5I4888sDu3bsfWFFRsVtEFNgMbFl1dfWSd999d8qsWbNmnnvuuS+vW7euwVYAAAB2DQUwAACQ10pLSwsuvfTSQYcc\
csjBXbt2HVFWVtbDVmDb1dbWrnr//fdfmDp16uRf/vKXL65evbreVgAAAHYeBTAAAJB3Bg0aVHrBBRd8fs899zywQ4cOBxQVFbWwFdj+Ghsba9euXTtrzpw5T59//vmTX3755WpbAQAA2LEUwAAAQF4YNmxY8/PO\
O+/gIUOGHOZ9vrDz/W0ZfNFFFz07a9asKlsBAADY/hTAAABAarVq1arwyiuv3HfEiBEjO3TocFBhYWGZrcCu19DQUP3+++8/O2XKlIk/+clPZm7cuLHRVgAAALYPBTAAAJAqrVq1Kvztb3+7/3777Xd4x44dRxQW\
FpbbCjRdDQ0NG99///0pM2bMeOqHP/zhC8pgAACAz0YBDAAApMJZZ53V45vf/OaRvXr1GllaWtrVRiB5ampq3l28ePHEO++8c9LVV1/9jo0AAABsPQUwAACQWMOHDy+/6KKLvjB48OCjW7RoMdBGID0+/PDDV+fN\
mzfhvPPOe3L69Ol/sREAAIBPRwEMAAAkSqtWrQpvuOGGQ/bbb79/atOmzX6ZTCZrK5BeuVyubs2aNTNmzJjx2JgxYyavW7euwVYAAAA+ngIYAABIhB//+Mddv/e9732lZ8+e/1RcXNzWRiD/1NbWfvD2228/dsst\
tzz029/+9l0bAQAA+L8UwAAAQJNVUVFRcO21137+4IMPPrZ169b7ZTKZAlsBIqJxzZo1M59//vnxp5122hR3BQMAAPx/CmAAAKDJOeWUUzqefvrpx/bu3ftL2Wy2jY0AH6e+vn7j0qVLH/vd7373x+uvv36ZjQAA\
APlOAQwAADQJ2Ww2c+uttx5wyCGHnNC6deu9I8LdvsDWaFy7du1L06ZN+/OPfvSjZ1evXl1vJQAAQD5SAAMAALtU//79S6655pp/2nPPPY8tLy/vayPAZ1VTU7NswYIF488999wHp06dutFGAACAfKIABgAAdomf\
//znPU855ZQTu3btemRhYWGZjQDbW2NjY92KFSuevOWWW+689NJLF9kIAACQDxTAAADATuMxz8Cusn79+rlPP/30f5188slT6+rqcjYCAACklQIYAADY4fr27Vv8hz/84a+Pee5nI8CuUlNT8+68efPu/8EPfvDg\
woULN9kIAACQNgpgAABghxkyZEjpNddc89XBgwefWFxc3MFGgKaitrZ21dy5c+/5yU9+8uc5c+bU2AgAAJAWWyqAPYoNAADYJqNHj+4wb968n06ZMuXRYcOGnaH8BZqa4uLi9sOGDTtjypQpj86bN++nJ510Untb\
AQAA0s4dwAAAwFY599xze33/+9//dufOnY/IZDJZGwGSIpfL1S1fvvzJG2644fbLLrvsbRsBAACSyiOgAQCAz+y8887r+53vfOfbHTt2PDyTyRTaCJBUuVyuYcWKFU/cdNNN//XrX/96sY0AAABJowAGAAC22WWX\
XTboG9/4xg9at249zDaAtFm7du2su++++9pzzjnnNdsAAACSQgEMAABsNcUvkE8UwQAAQJIogAEAgE9N8Qvks7Vr18665557rvv5z38+3zYAAICmaksFcGHlwOj6UV9orIqoWZG1PQAAyBO/+MUvet9xxx3nHHro\
oT8pLS3tYiNAPiotLe2y7777HvP973+/X1lZ2ZIpU6assxUAAKCpKetcHwXlH/01BTAAAOS5M844o/u99957zpe//OWflZeX94qIjK0AeS5TXl7e8+CDDx71/e9/v3dEvDVjxowPrQUAAGgqFMAAAMD/ceKJJ7a7\
7777fjJq1Kh/KS8v7xOKX4B/lCkvL+99+OGHj/rWt77VfvXq1Qvnz59fbS0AAMCutqUC2DuAAQAgzwwdOrTs+uuvP6l///4nFRYWltkI20NjY2Ns2rQpqquro6amJurr62PTpk2xefPmqK+vj+rq6qivr4/NmzfH\
pk2boqGhYZv/fxUWFkZJSUk0a9YsioqKoqysLIqKiqJZs2ZRUlISRUVFUVpa+r9/FRQUCIjtoqGhoeq11167a8yYMffMmTOnxkYAAIBdZUvvAFYAAwBAnujUqVP2nnvuGbXXXnudnM1mK22Ej9PQ0BAbN26MDRs2\
/J+/Nm7cGBs3boyamprYtGlTbNq0KWpqaqK2trbJnqe4uDhKSkqitLT0f/9eUVERFRUV0aJFi//zV0VFRRQWFvog8LHq6urWvvjii7eceOKJf169enW9jQAAADubAhgAAPLcXXfdddAXv/jF00tLS7vZRn7L5XKx\
YcOGWLt2baxbty7Wrl37d3+tW7cuNmzYkPd7atGiRbRu3TpatWoVrVu3jjZt2vzvf27dunW0aNHCh4morq5e+sgjj1zzne98Z6ptAAAAO5MCGAAA8tTVV189+MQTTzyzoqJioG3kj8bGxli5cmUsX748Pvjgg1i9\
evX//n3t2rXR2NhoSZ9RYWFhtGrVKtq1axdt27b937937tw5OnTo4LHTeWbDhg3z77333qvOPPPMebYBAADsDApgAADIM1/72tfaXHrppad27979qIjQRKVUQ0NDrFq1KlasWBHvv//+//595cqVTfqRzGlXXFwc\
HTp0iI4dO0bnzp2jY8eO0alTp2jXrp1HS6dYLpdrfOeddx76+c9/fv2ECRPW2QgAALAjKYABACBP9OrVq9ldd931jT322OM7hYWFZTaSHh9++GG88847sXTp0njvvfdixYoVsXr16mhoaLCchCgsLIz27dtHp06d\
olu3btG9e/fo3r27x0mnTENDQ9W8efNu++Y3v/nHJUuWbLYRAABgR1AAAwBAHrjrrrtG/NM//dOZJSUlXWwj2davXx9Lly6Nd955539L3w8//NBiUqqysvJ/y+C//tWqVSuLSbiamppljz322G9Gjx49xTYAAIDt\
TQEMAAAp9qtf/arPD3/4w5+1atVqL9tIno0bN8aSJUvirbfeikWLFsV7770XmzZtspg8V1JSEl27do0+ffpE3759o3fv3lFeXm4xCbRu3bqXr7322ivGjh27yDYAAIDtRQEMAAApNGjQoNI77rjju7vttttJBQUF\
WRtJhtWrV8ebb74ZixcvjiVLlsTy5cujsbHRYtiigoKC6Ny5c/Tu3Tt69+4d/fr1i7Zt21pMQjQ2Nta98cYbd33rW9+6ff78+TU2AgAAfFYKYAAASJHS0tKCBx988Jj99tvvn7PZbBsbaboaGhri7bffjrfeeisW\
LFgQS5YscXcv201FRUX06tUr+vbtG3379o2ePXtGYWGhxTRhdXV1a2bMmHHjV77ylYdqamr85gcAALDNFMAAAJASp59+erdf/vKX51ZWVu5jG03T6tWr47XXXouFCxfGm2++GRs3brQUdooWLVpE3759Y8CAATFw\
4EB3CDdh69evf/E//uM//vPqq69+xzYAAIBtoQAGAICEGzRoUOm99977w969ex+byWTc4teErF+/PubNmxcLFiyIN954Q+FLk9GiRYvo169fDBgwIPbYY4+orKy0lCYkl8s1LF68eNyJJ554rcdCAwAAW0sBDAAA\
CXbNNdcMOemkk35RVlbWyzZ2vVwuF++++27MnTs3XnvttViyZIl3+NLkFRQURK9evWLQoEExePDg6Natm6U0EdXV1UvuvvvuX//kJz+ZYxsAAMCnpQAGAIAEOuqoo1r99re//VmHDh0Ot41da9OmTTF79uyYO3du\
LFy4MKqqqiyFRGvevHn0798/Bg8eHHvuuWeUlJRYyi62cuXKp04//fTLJ0yYsM42AACAT6IABgCAhBk3btwRRxxxxFnZbLaNbewaVVVVMXfu3Jg7d27Mnz8/amtrLYVUKi4ujoEDB8bgwYNj8ODBUV5ebim7SF1d\
3ZqnnnrqqlGjRj1hGwAAwJYogAEAICFOOeWUjhdddNEvW7duvZ9t7HwrV66MWbNmxdy5c+Odd96JXC5nKeSdzp07x9577x3Dhg2LDh06WMgusHbt2hnnnXfepbfccsv7tgEAAHwUBTAAADRxpaWlBU899dQ3Bw8e\
/L2CggLPYt2JVqxYES+99FK89NJLsXz5cguBv/HXMnjvvfeOTp06WchO1NjYuGnu3Lk3H3744XfV1NR40TgAAPB3FMAAANCEjR49usOll176yzZt2gy3jZ1j/fr18eKLL8bMmTNj6dKlFgKfQs+ePWPfffeNYcOG\
RYsWLSxkJ1mzZs0L55577q/vvvvuVbYBAAD8lQIYAACaoIqKioKJEyd+c/Dgwd8vKCgotpEda8OGDfHiiy/G9OnTlb7wGfXo0SOGDx8ew4YNi4qKCgvZwdwNDAAA/CMFMAAANDGnnHJKx7Fjx/5rZWXlMNvYcerr\
6+PVV1+NGTNmxLx586Kurs5SYDvKZrMxZMiQ2HfffWP33XePwsJCS9mB1q5dO+MXv/jFv995550rbQMAAPKbAhgAAJqIbDabeeKJJ47fZ599fuSu3x0jl8vFwoULY/r06TF79uzYtGmTpcBOUFpaGkOGDInhw4fH\
gAEDLGQHaWhoqJ42bdo1Rx555J9tAwAA8pcCGAAAmoDjjz++7ZVXXvmr1q1be9fvDrBmzZqYNm1azJw5M1audHMc7EodO3aMz3/+87H//vt7X/CO+3fetDPPPPOScePGfWAbAACQfxTAAACwi9100037HXvssf9W\
XFzc1ja2n1wuF6+99lo8//zzMW/evKivr7cUaEKKiopizz33jBEjRsTnPve5yGQylrId1dbWrvrjH/948Q9+8INZtgEAAPlFAQwAALvIkCFDSu+///5zunTp8k+2sf2sXbs2Jk+eHNOnT48PP/zQQiABKisrY8SI\
EXHIIYdEeXm5hWxHy5Yte+zrX//6f86ZM6fGNgAAID9sqQAurBwYXT/qC41VETUrsrYHAADb6IILLtjt97///VVt2rQZZhvbx+LFi2P8+PFx9913xxtvvBG1tbWWAgmxadOmeOONN+LZZ5+NtWvXRps2bTweejtp\
0aJFv5NOOumg0tLSuc8+++xaGwEAgPQr61wfBR/zu7XuAAYAgO0sm81mJk2a9PVhw4b9pKCgwG9VfkZ1dXUxY8aMeOaZZ+K9996zEEiRfv36xSGHHBJDhw6NgoICC/mMGhsbN8+YMeOaL37xi+Pq6upyNgIAAOnl\
EdAAALCTHH/88W2vuuqqCyorK/exjc9mzZo18dRTT8XUqVNj06ZNFgIpVlFREZ///OfjsMMOi8rKSgv5jNavXz/r9NNPv3DcuHEf2AYAAKSTAhgAAHaC22677fNf+9rXzstms5W2se0WLVoUjz/+eMybNy9yOTew\
QT4pKiqKIUOGxBFHHBG9e/e2kM+grq5u3QMPPHDRySefPM02AAAgfRTAAACwA1VUVBQ8/fTTpwwcOPCUTCbjGabbIJfLxauvvhpPPvlkLFy40EIgz2UymRgwYEAcccQRMWjQIAvZ9n+3Ns6fP/+Www8//JaNGzc2\
2ggAAKTHlgrgwsqB0fWjvtBYFVGzwuvKAABgS0488cR2EyZMuLx79+5fzmQyGRvZOo2NjTFr1qy49dZb48knn4wPPvC0UuC/rV69OmbMmBFz5syJ0tLS6NSpU/jX7NbJZDKZ9u3bD/3+978/dPny5TNfffXValsB\
AIB0KOtcHwXlH/O9gDuAAQBg29x66637H3vssRcWFRW1sI2tU1NTE0899VQ8++yzsWHDBgsBPlGLFi3i4IMPjsMPPzxKS/28YmvV19d/OG7cuPNPPvnk6bYBAADJ5xHQAACwHWWz2cyzzz77rSFDhvzAI5+3zqZN\
m2Ly5Mnx1FNPKX6BbdKiRYs47LDD4pBDDlEEb6VcLtfwyiuvXHfooYfeWVdX5yXrAACQYApgAADYTo455pjW11133cWVlZV728ant2HDhnj88cdjypQpUVtbayHAZ1ZcXBwHHnhgfPGLX4wWLTyIYWusWbNm2re/\
/e3zn3nmGb+JAwAACeUdwAAAsB1cfvnlu1900UW/LS8v72cbn05VVVVMmDAhbrnllnjzzTejoaHBUoDtoqGhIZYsWRLPPfdc1NTURI8ePSKb9XOMT6OsrKzb17/+9SPbtm0774knnlhtIwAAkMDreu8ABgCAz+bh\
hx/+8qGHHnpOQUFBsW18sk2bNsUzzzwTTzzxRFRVVVkIsMOVl5fHkUceGYccckgUF/tX9afR2Ni46emnn/71Mccc87htAABAsngENAAAbKN27doVTZ48+YxevXodZxufrK6uLp5++umYOHGi4hfYJSoqKuKLX/xi\
HHzwwe4I/pQWLVr0x4MOOuiadevWeUwDAAAkhEdAAwDANjj22GPbPvzww7/p2LHjobaxZXV1dfHkk0/GddddF3Pnzo26ujpLAXaJzZs3x2uvvRbPPfdcRET06NEjCgsLLWYLWrduvfv3vve9fd9+++1pCxYsqLYR\
AABo+rb0CGgFMAAAfITLL7989wsuuOB3zZs372UbH6+xsTGmTJkS119/fbzyyiuKX6DJ2Lx5cyxYsCCmT58excXF0a1bt8hkMhbzMUpKSjp8+ctfPrJt27ZzvBcYAACaPu8ABgCArTB+/Pgjv/CFL/xLQUFBiW18\
vAULFsT48eNj6dKllgE0eT169IivfOUrMWjQIMvYgsbGxpqJEydecuyxxz5pGwAA0HR5BzAAAHwK7dq1K3ruued+1qNHj6/axsdbtGhR3H///bF48WLLABKnV69ecdxxx0WfPn0sYwuWLl3654MOOujy1atX19sG\
AAA0Pd4BDAAAn2DYsGHNn3766V936tTpC7bx0TZs2BD33Xdf/PGPf4y1a9daCJBI69evj2nTpsW6deuiZ8+eUVLiYQ8fpbKysv+3v/3t/lOmTJmyfPlyz/cHAIAmxjuAAQBgC372s5/1uP76669t0aKF54J+hJqa\
mhg/fnzcfPPN8fbbb0cul7MUINFyuVy888478cwzz0RVVVX07t07slk/A/lHZWVl3U488cTD6+rqZkyfPv1DGwEAgCZ0va4ABgCAj3bFFVfscdZZZ11dXFzcwTb+Xi6XixkzZsR1110XCxYsiMbGRksBUqWxsTGW\
LFkSM2bMiPLy8ujSpUtkMhmL+RvZbLbFQQcddHibNm1mP/HEE6ttBAAAmoYtFcDeAQwAQN6aNGnSqAMOOODsTCZTaBt/b9GiRXHPPffEu+++axlA3ujWrVucdNJJ0bt3b8v4B7lcrm7y5Mm//vKXv/yIbQAAwK63\
pXcAK4ABAMg7paWlBTNnzjyzT58+x9vG39uwYUOMGzcuZsyY4VHPQF7KZDKx3377xde//vWoqKiwkH+waNGiP+27775X1dTUeCwEAADsQgpgAAD4H926dctOnjz5V506dRppG/9fLpeLqVOnxp///OfYuHGjhQB5\
r6KiIkaNGhX777+/x0L/g+XLlz9+6KGHXvLuu+/W2QYAAOwaWyqAvQMYAIC8MXz48PInnnjiynbt2o2wjf/vnXfeiWuvvTaee+652Lx5s4UARMTmzZtjzpw58dprr0XPnj2jRYsWlvI/Kioq+n7rW98aMnXq1Ofe\
e+89f3AAAMAusKV3ACuAAQDIC9/+9rc73n777X9o0aLFANv4b1VVVXHXXXfFvffeG+vXr7cQgI+wbt26eP7552P9+vWx2267RVFRkaVERElJSefjjjvuoA8++GDKK6+88hcbAQCAnUsBDABAXjv//PP7XXzxxX8o\
KSnpbBv/bfr06XHttdfGokWLLAPgU3jnnXdi2rRp0bp16+jc2R8nERHZbLbyC1/4whElJSUvTp48eY2NAADAzqMABgAgb/3ud7/b60c/+tFVRUVFrWwjYs2aNXHzzTfHpEmTora21kIAtkJtbW289NJL8c4770Tf\
vn2jtLQ073dSWFhYNnz48C/26dNn4UMPPbTMpwQAAHYOBTAAAHnp1ltv3f+b3/zmfxYWFjbP913kcrl4/vnn4/rrr4/ly5f7cAB8BitXroxp06ZFRUVFdOvWLTKZTF7vo6CgIDto0KBDBw0atOiBBx54xycEAAB2\
vC0VwJmex8Z+H/WF+pURa17ym6wAACTTww8//KXDDjvsXzKZTN6/rPGDDz6I22+/Pd544w0fDIDtbMCAAfGtb30r2rRpk/e7yOVyjVOmTPn1yJEjH/LJAACAHavN3jVR1OGjv6YABgAgdV555ZXTPve5z30r3/fQ\
0NAQjz32WDz++ONRV1fngwGwg2Sz2Tj66KPjC1/4QhQUFOT9Pl5//fU79tprr9/7ZAAAwI6jAAYAIC9ks9nMyy+/fFafPn2Oz/ddvPvuu3HbbbfFe++954MBsJN069YtvvOd70S3bt3yfhdLliy5f5999rmypqam\
0ScDAAC2PwUwAACpV1paWjBr1qyzevfufVw+7yGXy8WTTz4ZDz74oLt+AXaBbDYbxxxzTBxxxBF5fzfw0qVLHxg6dOjlSmAAANj+FMAAAKRar169mk2ePHlsu3btDsrnPaxcuTJuueWWePvtt30oAHaxnj17ximn\
nBIdOnTI6z2sXr16yiGHHPIvS5Ys2exTAQAA28+WCuDCyoHR9aO+0FgVUbMia3sAADRpQ4cOLXvqqacub9Omzf75uoNcLhfPPPNMXH/99bF27VofCoAmYP369TFlypQoKSmJnj17RiaTycs9NG/evPtJJ500ZPLk\
yc+sWLHCoykAAGA7KetcHwXlH/01BTAAAIk1ZMiQ0kceeeSKVq1a7Z2vO6iuro7bb789nnjiiWhs9IRNgKaksbEx5s+fH++//34MGDAgstn8/DlLaWlpp6997WuDn3rqqadXrlxZ75MBAACfnQIYAIDUOfTQQ1s8\
+OCDv2/ZsuUe+bqDOXPmxNVXX+2RzwBN3PLly+OFF16Ijh075u0joUtLSzudcMIJ+7/00ktPv/3227U+FQAA8NkogAEASJVhw4Y1v++++37TsmXLQfl4/vr6+hg/fnz88Y9/jNpaP0MHSILNmzfHiy++GJs3b47d\
dtstCgoK8m4HxcXFbY866qg9n3vuuaeXL1/ucdAAAPAZKIABAEiNI488snLcuHG/b9GixcB8PP97770XV111VcyZM8eHASCBFi1aFC+//HL069cvWrRokXfnLykp6XDcccftP2fOnGcWLVq0yScCAAC2jQIYAIBU\
OPLIIyvvvPPO35aXl++Wj+d/+umn48Ybb4wPP/zQhwEgwf7yl7/ECy+8ECUlJdGrV6+8O3+zZs3aHHXUUfspgQEAYNspgAEASLxjjz227W233faH5s2b98m3s1dVVcXNN98cTz31VDQ2NvowAKRAY2NjzJ8/P5Yt\
WxYDBgyIZs2a5dX5mzVr1uaYY4458M0333xm4cKFNT4RAACwdRTAAAAk2qGHHtritttuuzofy9+33347rrnmmli8eLEPAkAKvf/++/HKK69Enz59orKyMq/Ons1mK4888sh9Zs6c+dTSpUs3+zQAAMCnpwAGACCx\
jjjiiJb33nvvteXl5f3y6dy5XC4mTZoUN998c1RVVfkgAKRYVVVVTJ06NbLZbPTp0ycymUzenL24uLjtV7/61c+/8sorTy1evLjWpwEAAD4dBTAAAIl06KGHtrj33nt/l2/lb3V1ddx0000xefLkyOVyPggAeSCX\
y8WCBQvi3Xffjd133z2y2fz5mUyzZs1aH3300fvNmDHjSXcCAwDAp6MABgAgcYYOHVo2fvz4qysqKgbk07mXLVsWV111lUc+A+SplStXxiuvvBKf+9znoqKiIm/O3axZszZHH3300GeeeebJFStW1PkkAADAlimA\
AQBIlCFDhpQ++uij17Rs2XL3fDr31KlT49prr42NGzf6EADksaqqqpg+fXq0bds2unTpkjfnLikpaT9q1KihTz755JMrV66s90kAAICPt6UCuMB6AABoSjp16pSdMGHCv1dWVu6RL2dubGyMcePGxR133BF1dW56\
AiCitrY2br755hg/fnw0NjbmzbkrKyv3mDBhwr9369bNXQkAALCNFMAAADQZrVq1Kpw+ffolbdq02T9fzlxdXR2/+93vYtKkSd73C8DfyeVy8fjjj8fvf//7qK6uzptzt2nTZv8pU6Zc0qpVq0KfAgAA2HoKYAAA\
moSKioqC2bNnX9KuXbuD8uXMS5cujYsuuijmz5/vAwDAx3r11VfjoosuiqVLl+bNmdu1a3fQ7Nmz/72iosLPrgAAYCu5iAYAoEmYOXPmz9q1a3dIvpz35ZdfjiuuuCLWrVsnfAA+0bp16+KKK66Il19+OW/O3K5d\
u4Nnzpz5M+kDAMDWUQADALDLvfjii2N69OgxKh/Omsvl4oEHHogbbrghamtrhQ/Ap1ZbWxs33HBDPPDAA3nz2oAePXqMevHFF8dIHwAAPj0FMAAAu9SkSZO+NnDgwFPy4ax1dXVx8803x8SJE73vF4BtksvlYuLE\
iXHLLbdEXV1dXpx54MCBJ0+aNOlr0gcAgE9HAQwAwC7z6KOPHnXggQeekw9nXbduXfz617+OWbNmCR6Az2zmzJnx61//Ol9eJZA58MADz3n00UePkjwAAHyywsqB0fWjvtBYFVGzImtDAADsEDfeeOO+Rx999EWZ\
TKYw7Wddvnx5XHXVVbFy5UrBA7DdbNiwIWbPnh0DBw6MioqKtB8307179/179uz56sMPP7xc+gAA5LuyzvVRUP7RX1MAAwCw011xxRV7fPe7372qoKCgWdrPOmfOnPjtb38bGzduFDwA2111dXVMmzYtOnfuHB07\
dkz1WTOZTOHuu+9+eJs2bV6aNGnSKukDAJDPFMAAADQZZ5xxRvef/exnvy0sLCxP+1knTJgQd999d9TX1wsegB2moaEhXnrppchms9G3b99UnzWTyRTttddeB/3lL395dubMmRukDwBAvlIAAwDQJBx00EEVf/jD\
H64pLi7ulOZz5nK5eOCBB+Kxxx4TOgA77c+eBQsWRF1dXfTv3z8ymUxqz1pQUFBywAEHDJs+ffqkpUuXbpY+AAD5aEsFcIH1AACwMwwaNKj0vvvuu7qsrKxXms9ZV1cX1113XUyaNEnoAOx0EydOjOuvvz7q6upS\
fc6ysrJef/rTn67u379/idQBAODvKYABANjhKioqCh577LGLKyoqBqb5nNXV1XHNNdfE7NmzhQ7ALvPKK6/ElVdeGVVVVak+Z4sWLQZOnDhxbEVFhZ9vAQDA33CBDADADjdz5syftW3b9sA0n3HdunVx2WWXxRtv\
vCFwAHa5xYsXx2WXXRZr165N9TnbtWt34MyZM38mcQAA+P8UwAAA7FBPPvnkqB49eoxK8xlXrVoVV1xxRSxfvlzgADQZK1asiCuuuCJWrlyZ6nP26NFj1KRJk0ZJHAAA/lth5cDo+lFfaKyKqFmRtSEAALbZjTfe\
uO+XvvSlCzOZTGp/8fDdd9+NK6+8MtatWydwAJqc6urqmDVrVvTv3z8qKytTe85u3boN79mz57yHH37Yb2MBAJAXyjrXR0H5R39NAQwAwA5x3nnn9T311FOvLigoKE7rGV977bW45pprorq6WuAANFmbN2+OGTNm\
RI8ePaJ9+/apPGMmkykYNGjQIYWFhVOee+45v5UFAEDqKYABANipjjrqqFb/8R//8YdmzZq1SusZX3755bj++uujrq5O4AA0eQ0NDfHSSy9Fp06dolOnTqk8Y0FBQXbYsGGfnz9//qQ33nhjk9QBAEizLRXA3gEM\
AMB21a1bt+wNN9zwnyUlJR3TesYpU6bEjTfeGPX19QIHIDHq6+vjxhtvjKlTp6b2jCUlJZ1uuOGG/+jWrZu7GgAAyFsKYAAAtqunn376XyorK/dI6/kmTZoUd955ZzQ2NgobgMRpbGyMO+64I5588snUnrGysnLw\
008//UtpAwCQrxTAAABsN88///w3unTp8k9pPd/EiRNj3LhxkcvlhA1AYuVyubj//vtTXQJ36dLlS88+++yJ0gYAIB95BzAAANvFTTfdNPzII488L5PJZNJ4vsceeyzGjx8vaABS47XXXotmzZpF3759U3m+zp07\
79urV695Dz/88DJpAwCQNlt6B7ACGACAz+wXv/hF7x/+8IdXFxQUNEvj+R544IF45JFHBA1A6ixYsCDq6upiwIABqTtbJpPJDBo06ODGxsbnpk6dul7aAACkiQIYAIAd5oADDqj43e9+99tmzZq1TeP5xo0bF5Mm\
TRI0AKm1aNGi2Lx5cwwcODB1ZysoKMjut99+w5577rnH33vvvc3SBgAgLbZUAHsHMAAA2yybzWbuvPPOfyktLe2exvNNmDBB+QtAXpg0aVI89NBDqTxbaWlpj3vuuedfstlsRtIAAOQDBTAAANvs+eef/06HDh0O\
TePZHn744Xj44YeFDEDeeOSRR+LPf/5zKs/WoUOHw5599tlvSxkAgHygAAYAYJvcd999hw8ePPjUNJ7t/vvvjwkTJggZgLzz2GOPxX333ZfKs+25554/+NOf/nSYlAEASDvvAAYAYKudccYZ3ceMGXN5QUFBcdrO\
NnHixHjkkUeEDEDeWrx4cWSz2ejbt2/ajpbp06fPvn/5y18mz5w5c4OkAQBIsi29A1gBDADAVhk2bFjzG2+88Q/NmjVrl7azPfroo6l99CUAbI2FCxdGUVFR9OvXL1XnKigoKD7wwAP3e/LJJx9dsWJFnaQBAEiq\
LRXAHgENAMBWuffee39ZWlraPW3nevzxx+PBBx8UMAD8jz//+c8xceLE1J2rtLS0x3333fdLCQMAkFYKYAAAPrVJkyaN6tSp0xEpPFeMHz9ewADwD8aPHx+TJ09O3bk6der0hUmTJn1VwgAApJFHQAMA8Kmcd955\
fU888cR/z2QyRWk618yZM+Puu+8WMAB8jNdeey06duwYnTt3TtW5unbtuk9BQcHzzz333DopAwCQNN4BDADAZ3LEEUe0vOKKK67NZrOVaTrXyy+/HDfffHPkcjkhA8DHyOVyMXv27OjSpUt06tQpNefKZDJF++yz\
z/CpU6c+9u67726WNAAASeIdwAAAbLNsNpu55ZZb/q2kpKRjms61YMGCuPnmm6OxsVHIAPAJGhsb4+abb44333wzVecqLS3tcvfdd5+fzWYzUgYAIC0UwAAAbNGkSZO+3rZt2wPTdKZly5bFDTfcEPX19QIGgE+p\
rq4urr322li+fHmqztWuXbsDH3/88VESBgAgLTwCGgCAj3XZZZcN+upXvzo2k8mk5hcH33///bjyyiujqqpKwACwlerq6uLll1+OIUOGRHl5eWrO1aVLl31LS0unPvPMM2ukDABAEngENAAAW61///4lJ5988q8y\
mUxRWs60YcOG+P3vfx8bN24UMABso40bN8bvfve7VP15WlBQkP3hD394ft++fYslDABA4q9vrQAAgI/y4IMPnl1WVtYrLeeprq6O3/zmN7Fq1SrhAsBntGrVqrjyyiujuro6NWcqKyvr8/DDD58lXQAAkk4BDADA\
/zF+/Pgju3XrdnRazlNfX5/KdxYCwK60fPnyuO6666K+vj41Z+rRo8dXx40bd4R0AQBIMgUwAAB/53vf+16nI4444py0nCeXy8Vtt90Wb7zxhnABYDt7/fXX47bbbotcLpeaMx155JHnfvvb3+4oXQAAkkoBDADA\
/6qoqCi4+OKLLywsLCxPy5nGjx8fs2bNEi4A7CCzZs2Khx56KDXnKSwsrPj1r399QUVFhZ+bAQCQSC5kAQD4XxMnThxdWVk5OC3nef7552PixImCBYAd7LHHHosXXnghNeeprKzc89FHHz1RsgAAJFFh5cDo+lFf\
aKyKqFmRtSEAgDxxwQUX7DZq1KgLM5lMYRrO8+qrr8Ytt9ySqkdSAkBT/7O3d+/e0a5du1Scp2PHjkNzudxzU6ZMWSddAACamrLO9VHwMc/wcwcwAADRt2/f4h//+McXZzKZVPwG4HvvvRc33HBDNDY2ChcAdpKG\
hoa47rrrYtmyZak4T0FBQfbss88e27dv32LpAgCQqGtZKwAAYPz48T8qKyvrkYazbNiwIX7/+99HbW2tYAFgJ9u0aVP8/ve/j40bN6biPGVlZb3GjRs3RrIAACSJAhgAIM/ddNNNw/v06XN8Gs5SX18f1157baxd\
u1awALCLrFmzJq699tqor69PxXn69ev3jd///vdDJQsAQFIogAEA8thBBx1Uceyxx/5rRGTScJ477rgjFi9eLFgA2MUWLVoUd955Z1qOU/CNb3zj34YNG9ZcsgAAJOIC1goAAPLXzTfffFZxcXG7NJxl4sSJMX36\
dKECQBMxbdq0mDRpUirOUlJS0unOO+88Q6oAACSBAhgAIE/913/914FdunT5UhrO8tprr8Wf//xnoQJAEzN+/PhYsGBBKs7SrVu3o2+66abhUgUAoKlTAAMA5KEvfelLlV/5yld+lYazrFixIq6//vpobGwULAA0\
MY2NjXHdddfFihUr0nCczHHHHfergw46qEKyAAA0ZQpgAIA8dPXVV5+ezWYrk36OmpqauPbaa2PTpk1CBYAmatOmTXHttddGTU1N4s+SzWbb3njjjT+RKgAATZkCGAAgz9x6663Du3Tp8uWknyOXy8Utt9wSK1eu\
FCoANHErV66MW2+9NXK5XOLP4lHQAAA0dQpgAIA8MnTo0LKvfvWrv0jDWSZMmBBz584VKgAkxJw5c+Kxxx5LxVlGjRr1i6FDh5ZJFQCApkgBDACQR+64444fFRcXd0z6OV5++eV45JFHBAoACfPQQw+l4he4SkpK\
Ot5xxx0/lCgAAE2RAhgAIE9cfvnlu/fs2XNU0s/xwQcfxB133JGKR0gCQL7J5XJx2223xZo1axJ/lp49ex57+eWX7y5VAACaGgUwAEAe6NatW/a73/3uv2YymURf/9XX18cNN9wQ1dXVQgWAhKqqqoobb7wx6uvr\
E32OTCZT8N3vfvdX3bp1y0oVAICmRAEMAJAHxo8ff0pZWVmvpJ/jnnvuiaVLlwoUABJuyZIlcd999yX+HGVlZT3Hjx9/ikQBAGhKFMAAACn385//vOeAAQNGJ/0c06dPjylTpggUAFJi8uTJMWPGjMSfY8CAAaN/\
/vOf95QoAABNhQIYACDFstls5qyzzjo3k8kk+tGEK1asiLvvvlugAJAyd911V6xYsSLRZ8hkMtmzzjrr3Gw2m5EoAABNgQIYACDFxo0b98XKysq9knyG2trauOGGG6K2tlagAJAyf/1zfvPmzYk+R2Vl5V7jxo0b\
KVEAAJoCBTAAQEoNHz68/OCDDz4t6ee4//77Y/ny5QIFgJRavnx5jBs3LvHnGDFixI+HDRvWXKIAAOxqCmAAgJS69dZbT8tms22TfIYZM2bEc889J0wASLnJkyfHzJkzE32G4uLitrfffvtp0gQAYFdTAAMApNBV\
V121R48ePb6S5DOsXLky7rrrLmECQJ64++6744MPPkj0GXr27PnVK664Yg9pAgCwKymAAQBSprS0tOAb3/jGT5N8rdfY2Bi333679/4CQB6pqamJ2267LRobG5N8jIJvfvObZ5aWlvqZGwAAu+6i1AoAANJlwoQJ\
X6uoqBiQ5DOMHz8+Fi1aJEwAyDNvvvlmPPjgg4k+Q4sWLQY9+OCDx0gTAIBdRQEMAJAiRx55ZOWwYcN+kOQzzJ07N5544glhAkCemjhxYixYsCDRZxg+fPiPjjjiiJbSBABgV1AAAwCkyBVXXHFyUVFRRVLnr6qq\
ijvvvDNyuZwwASBP5XK5uP3226O6ujqxZygqKmrxm9/85mRpAgCwKyiAAQBS4vzzz+/Xu3fv45J8httvvz0+/PBDYQJAnlu3bl3cfvvtiT5D7969jz///PP7SRMAgJ1NAQwAkALZbDZz6qmn/jyTyST2+m769Okx\
Z84cYQIAERExe/bsmDFjRmLnz2QyBaeeeurPs9lsRpoAAOxMCmAAgBT44x//eERlZeXgpM6/du3auPfeewUJAPyde+65J9atW5fY+SsrKwf/6U9/+oIkAQDYmRTAAAAJ17dv3+JDDjnkR0k+w9133x01NTXCBAD+\
Tk1NTdx9992JPsPBBx/8o759+xZLEwCAnUUBDACQcHfdddc3S0pKOiV1/smTJ8e8efMECQB8pLlz58azzz6b2PlLSko63nPPPd+SJAAAO4sCGAAgwb70pS9VDhw48KSkzr9mzZoYP368IAGALXrggQdizZo1iZ2/\
f//+Jx111FGtJAkAwM6gAAYASLArrrji1MLCwvIkzp7L5eK2226LTZs2CRIA2KJNmzbFbbfdFrlcLpHzFxYWll1++eU/kCQAADuDAhgAIKF+8Ytf9O7evftXkjr/s88+G2+88YYgAYBP5Y033ojnn38+sfN369bt\
6F/96ld9JAkAwI6mAAYASKgf/vCHP8pkMom8nvvggw/igQceECIAsFXGjRsX69atS+TsmUym4NRTT/2xFAEA2NEUwAAACXTdddcNa9eu3YFJnD2Xy8Udd9wRtbW1ggQAtsqmTZvizjvvTOz8bdq02f+mm27aT5IA\
AOxICmAAgIQpLS0t+NrXvnZ6Uud/4YUXYuHChYIEALbJq6++GjNmzEjs/Mccc8zpFRUVfiYHAMAO42ITACBhbr/99oMrKip2S+LsGzZsiHHjxgkRAPhM7r///qiqqkrk7OXl5X3/67/+6wgpAgCwoyiAAQASpKKi\
ouCwww47Nanz33vvvYn9YS0A0HRs2LAh7r///sTOf9BBB/1zq1atCiUJAMCOoAAGAEiQ+++//+iysrKeSZx9zpw58dJLLwkRANguXnjhhViwYEEiZy8tLe32xz/+8StSBABgR1AAAwAkRN++fYv33Xfff07i7LW1\
tXHvvfcKEQDYru6+++6oq6tL5Oz77bffKf379y+RIgAA25sCGAAgIW6++eZRxcXFbZM4+yOPPBJr164VIgCwXa1atSoee+yxRM6ezWbb3njjjV+TIgAA25sCGAAgAYYOHVq21157fSeJs7/33nvxxBNPCBEA2CEm\
TpwYK1asSOTsQ4YM+c7QoUPLpAgAwPakAAYASIBrr732xKKiosqkzZ3L5eKee+6JxsZGIQIAO0R9fX3cddddkcvlEjd7UVFR5bXXXnuCFAEA2J4UwAAATdwBBxxQMWDAgG8kcfYZM2bEW2+9JUQAYId6880348UX\
X0zk7AMGDPjG8OHDy6UIAMD2ogAGAGjirrrqqhOKiooqkjb3pk2b4oEHHhAgALBT3H///VFbW5u4uYuKilpcffXV7gIGAGC7UQADADRhBx10UEX//v0Teffvww8/HB9++KEQAYCdYv369TFhwoREzj5w4MBvHHDA\
ARVSBABge1AAAwA0Yf/5n/95bGFhYfOkzb1q1aqYPHmyAAGAnerpp5+O1atXJ27uwsLC8ssuu2yUBAEA2B4UwAAATdQBBxxQMWjQoNFJnP3uu++O+vp6IQIAO1V9fX3cddddiZx99913/+bQoUPLpAgAwGelAAYA\
aKIuv/zyYwsLC8uTNvfcuXNjwYIFAgQAdokFCxbE3LlzEzd3UVFRi9/97ndflyAAAJ+VAhgAoAkaOnRo2aBBgxL37t+6urr405/+JEAAYJf605/+FHV1dYmbe/fdd//mkCFDSiUIAMBnoQAGAGiCfvOb33ylqKio\
ZdLmfu655xL53j0AIF1Wr14dzz33XOLmLioqann11VcfLUEAAD4LBTAAQBPTq1evZoMHD/5m0uaurq6ORx55RIAAQJPwyCOPRHV1deLmHjJkyLe6deuWlSAAANtKAQwA0MTcdNNNxxQXF7dN2twTJkyIqqoqAQIA\
TUJVVVUifzmtuLi43a233uouYAAAtpkCGACgCWnVqlXhXnvtdVLS5l61alU8++yzAgQAmpTJkyfHqlWrEjf30KFDR7dq1apQggAAbAsFMABAE3LLLbccXlJS0jlpcz/44INRX18vQACgSamvr48HH3wwcXOXlJR0\
vummmw6VIAAA20IBDADQRGSz2cwBBxzw7aTNvWjRonjppZcECAA0SS+99FIsXrw4cXOPGDHiO9lsNiNBAAC2lgIYAKCJuOaaa/YuLy/vm7S5H3roocjlcgIEAJqkXC6XyLuAy8vL+1111VV7SRAAgK2lAAYAaCK+\
8pWvfDdpM8+bNy8WLlwoPACgSVu4cGG8+uqrrg8BAMgLCmAAgCbgsssuG1RZWblPkmbO5XIxfvx44QEAifDAAw8k7qklrVu33veSSy7pLz0AALaGAhgAoAkYNWrUCUmbefbs2bFs2TLhAQCJsGzZsnjllVcSN/cJ\
J5xwovQAANgaCmAAgF3sn//5nzt37NjxiCTN3NjYGA888IDwAIBEGT9+fDQ0NCRq5k6dOn1h9OjRHaQHAMCnpQAGANjFfvSjH30tk8kk6rps2rRpsWrVKuEBAImyatWqeOGFFxI1cyaTKfzpT386SnoAAHxaCmAA\
gF1o0KBBpX369Plqkmaur6+PCRMmCA8ASKQJEyZEXV1dombu27fvV/r27VssPQAAPg0FMADALnTZZZcdXlRUVJGkmadOnRpr164VHgCQSOvXr48pU6YkauaioqLK3/zmN0dIDwCAT0MBDACwi2Sz2cy+++57UpJm\
rqurc/cvAJB4jz76aOLuAt5///1PymazGekBAPBJFMAAALvI1VdfPbSsrKx3kmaeMmVKbNiwQXgAQKJt2LAhnn/++UTNXFZW1ueqq67aS3oAAHwSBTAAwC7y5S9/+bgkzVtfXx8TJ04UHACQCo8//nji7gL+0pe+\
dLzkAAD4JApgAIBdYPTo0R3atm07IkkzT5s2LdatWyc8ACAVPvzww5g+fXqiZm7fvv2I0aNHd5AeAABbogAGANgFfvrTn47KZDKFSZm3vr4+HnnkEcEBAKnyyCOPRH19fWLmzWQyhT/96U+/JjkAALZEAQwAsJN1\
6tQp26dPn6OTNLO7fwGANFq3bl1MmzYtUTP36dPnmE6dOmWlBwDAx1EAAwDsZFddddUB2Wy2dVLmbWxsjEmTJgmOVOvYsWN06OCJmgD5aNKkSdHY2JiYebPZbOurrrrqAMkBAPBxFMAAADvZiBEjvp6keV988cVY\
tWqV4Ei1Ll26xIUXXhinnXZadO3a1UIA8siqVavipZdecj0JAEBqKIABAHaiM844o3tlZeXeSZk3l8vFxIkTBUdeyGQyMXjw4PjVr34VY8aMcUcwQB55/PHHI5fLJWbeysrKvc8444zukgMA4KMogAEAdqJTTjnl\
qxGRScq8CxYsiPfee09w5JVMJhN77713XHjhhTFmzJho3769pQCk3HvvvRcLFy5M1B9X/3NdCQAA/4cCGABgJ+nVq1ezXr16fTlJM3v3L/nsr0XwBRdcECeffHK0bdvWUgBSLGnXPb169fpyr169mkkOAIB/pAAG\
ANhJrrjiioOLiopaJmXeBN4JAztEYWFhDB8+PC688MIYPXp0VFZWWgpACi1YsCCWLVuWmHmLiopaXnnllYdIDgCAf6QABgDYSYYPH/6VJM2btHfhwY5WVFQUI0aMiEsuuSRGjx4dLVu2tBSAFMnlcvH4448naub9\
9tvvK5IDAOAfKYABAHaC0aNHd6isrByalHnXrl0bL7/8suDgI/y1CL744ovjhBNOiBYtWlgKQEq89NJLsW7dusTMW1lZudfo0aM7SA4AgL+lAAYA2AlOP/30o5J07fXMM89EQ0OD4GALiouL47DDDouxY8fGqFGj\
oqyszFIAEq6hoSGeeeaZJI1c8D/XmQAA8P8vEq0AAGDHymazmX79+n05KfPW1tbGlClTBAefUnFxcYwcOTIuvfTSGDVqVJSWlloKQII9//zzUVtbm5h5+/Xr9+VsNpuRHAAAf6UABgDYwX7zm9/sWVJS0jkp886Y\
MSOqq6sFB1uppKQkRo4cGZdcckkcffTRUVJSYikACVRdXR0zZ85M0p8/na+44orBkgMA4K8UwAAAO9gXvvCFLyVl1lwuF08//bTQ4DNo3rx5HHXUUXHJJZfEyJEjI5vNWgpAwjz11FORy+USM++RRx75ZakBAPBX\
CmAAgB1oyJAhpZ07dz4iKfO+/vrrsWLFCsHBdlBeXh6jRo2KSy+9VBEMkDArVqyI119/PTHzdunS5fD+/ft79AQAABGhAAYA2KHGjh17aGFhYWJeCOruX9j+KioqYtSoUXHxxRfH4YcfHkVFRZYC4LpouyosLGz+\
H//xHwdLDQCACAUwAMAOteeeex6ZlFnXrl0b8+bNExrsIK1atYrjjz8+LrroohgxYkQUFPh2DKApmzdvXqxZsyYx8+61115HSg0AgAgFMADADnPMMce0bt269b5Jmfe5556LxsZGwcEO1qZNmxg9enRcfPHFimCA\
JqyxsTGee+65JP35MvyYY45pLTkAAPykAQBgBznzzDMPz2Qyibjeqq+vj6lTpwoNdqK2bdvG6NGj47zzzovhw4crggGaoBdeeCHq6+sTMWsmkyk844wzDpUaAAB+wgAAsIP079//C0mZdc6cObFhwwahwS7QqVOn\
OPnkk+Pf/u3fYu+9945MJmMpAE3Ehg0bYvbs2YmZd8CAAR4DDQCAAhgAYEf43ve+16mysnKPpMybpMcbQlp17tw5xowZE7/61a8UwQBNyPPPP5+YWSsrKwd/73vf6yQ1AID8pgAGANgBTj755CMiIhHtzcqVK+P1\
118XGjQRXbt2jTFjxsQ555wTgwcPthCAXez111+PlStXJmXczMknn3y41AAA8psCGABgB+jXr19iHv88ZcqUyOVyQoMmpnfv3nHaaafFOeecE/3797cQgF0kl8vFlClTknQd6jHQAAB5TgEMALCdnX766d0qKip2\
S8Ks9fX1MW3aNKFBE9anT58466yz4pxzzonddtvNQgB2gWnTpkV9fX0iZq2oqNjt9NNP7yY1AID8pQAGANjORo8efURSZp03b15s3LhRaJAAffr0ibPPPjvOPPPM6Nmzp4UA7EQbN26MefPmuR4FACARFMAAANtZ\
r169EvPetSQ9zhD4bwMGDIhf/vKXceaZZ0b37t0tBGAnmTp1apKuRw+TGABA/lIAAwBsR2eccUb38vLyvkmYdf369fHaa68JDRJqwIAB8S//8i9x2mmnRbdunvQJsKPNnz8/Pvzww0TMWl5e3u9HP/pRF6kBAOQn\
BTAAwHZ03HHHHZSUWWfMmBGNjY1CgwTLZDIxePDg+Nd//dcYM2ZMdOjQwVIAdpDGxsaYMWNGYub9xje+cYjUAADykwIYAGA76tOnz8FJmDOXyyXqMYbAlmUymdh7773jwgsvjDFjxkT79u0tBWAHeOGFF5J0XXqI\
xAAA8pMCGABgOznppJPat2zZcvckzLpkyZJYuXKl0CBl/loEX3DBBXHyySdH27ZtLQVgO1qxYkW8/fbbiZi1srJy0PHHH+8PAgCAPKQABgDYTr773e8eGBGZJMyapMcXAluvsLAwhg8fHhdeeGGMHj06KisrLQVg\
O5k+fXpSRi34/ve/f6DEAADyjwIYAGA72X333Q9Nwpz19fUxc+ZMgUEeKCoqihEjRsQll1wSo0ePjpYtW1oKwGc0c+bMqK+vT8SsAwcOPFRiAAD5RwEMALAdHHTQQRUtW7bcKwmzLly4MKqrq4UGeeSvRfDFF18c\
J5xwQrRo0cJSALZRVVVVvP7664mYtVWrVkOHDx9eLjUAgPyiAAYA2A7OPvvsz2cymaIkzOrxz5C/iouL47DDDouxY8fGqFGjoqyszFIAtkFSnqaSyWSy55577uclBgCQXxTAAADbwe67735AEuasra2NOXPmCAzy\
XHFxcYwcOTIuvfRSRTDANpg9e3bU1dUlYtY99tjjAIkBAOQXBTAAwGfUqlWrwnbt2u2fhFnnzZsXtbW1QgMiIqKkpCRGjhwZY8eOjaOPPjpKSkosBeBT2LRpU8ybNy8Rs7Zv337/iooKPwMEAMgjLv4AAD6jCy+8\
cPeioqKKJMz64osvCgz4P5o3bx5HHXVUXHLJJTFy5MjIZrOWAvAJZs2alYg5i4qKWlx88cWDJAYAkD8UwAAAn9GBBx6YiMfqVVdXJ+ZOFWDXKC8vj1GjRsWll16qCAb4BPPmzYuamppEzHrQQQd5DDQAQB5RAAMA\
fEZdu3YdnoQ5582bF/X19QIDPlFFRUWMGjUqLr744jj88MOjqKjIUgD+QV1dXbz66quJmLVLly77SwwAIH8ogAEAPoNTTjmlY3l5+W5JmPXll18WGLBVWrVqFccff3xcdNFFMWLEiCgo8C0kwN966aWXEjFnRUXF\
bieddFJ7iQEA5AffvQMAfAYnnnji55MwZ21tbcyfP19gwDZp06ZNjB49OsaOHasIBvgb8+fPj9ra2iSMmvnud7/7eYkBAOQH37UDAHwGn/vc5/ZLwpwLFy6Muro6gQGfyV+L4PPOOy+GDx+uCAby3ubNm2PhwoWJ\
mLVfv37DJQYAkB98tw4AsI1atWpV2Lp1672TMKvHPwPbU6dOneLkk0+Oc889NwYNGmQhQF6bPXt2IuZs06bN3hUVFX4WCACQB1z0AQBso/PPP39gYWFheVOfs76+PubMmSMwYLvr2bNn/OQnP4nzzjsv9t5778hk\
MpYC5J3Zs2dHfX19k5+zqKio4vzzzx8oMQCA9FMAAwBso/3333/fJMz5+uuvR01NjcCAHaZLly4xZsyYOOecc2Lw4MEWAuSV6urqeOONNxIx64EHHriPxAAA0k8BDACwjbp27ZqIxz/PnTtXWMBO0bt37zjttNPi\
nHPOif79+1sIkDeScr3VvXv3vaUFAJB+CmAAgG0wZMiQ0srKyj2a+py5XM7jn4Gdrk+fPnHWWWfFOeecE7vttpuFAKk3e/bsyOVyTX7Oli1b7jlo0KBSiQEApJsCGABgG5x55pl7ZjKZbFOfc9myZbFu3TqBAbtE\
nz594uyzz44zzzwzevbsaSFAaq1bty6WL1/e5OfMZDLZs846a4jEAADSrcgKAAC23tChQ4clYc558+YJC9jlBgwYEAMGDIgFCxbE+PHjY+nSpZYCpM68efOiS5cuTX7OffbZZ5+ImC4xAID0cgcwAMA26Nix4z5J\
mHP+/PnCApqMAQMGxC9/+cs47bTTolu3bhYCpEpSrrs6deq0j7QAANJNAQwAsJWOOOKIlhUVFf2a+pxVVVWxaNEigQFNSiaTicGDB8e//uu/xpgxY6JDhw6WAqTCW2+9FVVVVU1+zoqKis8deuihLSQGAJBeCmAA\
gK108sknD46ITFOfc/78+dHY2CgwoEnKZDKx9957x4UXXhhjxoyJ9u3bWwqQaI2NjbFgwYJE/Cv4u9/97h4SAwBILwUwAMBW2n333fdMwpze/wskwV+L4AsuuCBOPvnkaNu2raUAiZWU66/BgwfvKS0AgPQqsgIA\
gK3Trl27wU19xlwul5Q7UAAiIqKwsDCGDx8e++yzT0ybNi0mTJgQ69evtxggURYsWBC5XC4ymab9sJgOHToMlhYAQHq5AxgAYCsMGjSotGXLlgOa+pzvvfdebNy4UWBA4hQVFcWIESPikksuidGjR0fLli0tBUiM\
Dz/8MJYtW9bk52zZsuXA/v37l0gMACCdFMAAAFvhxz/+8aBMJtPkn6Li7l8g6f5aBI8dOzZOOOGEaNGihaUAibBw4cImP2Mmk8n+5Cc/GSAtAIB0UgADAGyFvffee88kzJmEHzwCfBrNmjWLww47LMaOHRujRo2K\
srIySwGatKT8Il5SrmsBANh63gEMALAVunbtOqSpz1hfXx9vvvmmsIBUKS4ujpEjR8bBBx8czz77bDz++ONRXV1tMUCT8+abb0Z9fX0UFTXtH7t16dJlT2kBAKSTO4ABAD6lioqKgoqKikFNfc4lS5bE5s2bBQak\
UklJSYwcOTLGjh0bRx99dJSUeIUl0LTU1tbG0qVLm/ycLVu2HFRaWupngwAAKeQiDwDgUzr77LP7FhYWNvlnj7722mvCAlKvefPmcdRRR8Ull1wSI0eOjGbNmlkK4HpsKxQWFpafffbZvaQFAJA+CmAAgE9p//33\
75+EOV9//XVhAXmjvLw8Ro0aFf/+7/8eI0eOjGw2aymA67FP6fOf//xAaQEApI8CGADgU+rRo8fuTX3G2traePvtt4UF5J2KiooYNWpUXHzxxXH44Yc3+XdvAum2ePHiRLySo1evXoOkBQCQPgpgAIBPqXXr1k3+\
DoklS5ZEQ0ODsIC81apVqzj++OPj4osvjhEjRkRBgW97gZ2voaEhlixZ0uTnbNOmjQIYACCFfCcMAPApDBkypLR58+a9m/qcb775prAAIqJ169YxevToGDt2rCIYcF32MZo3b95n0KBBpdICAEgX3wEDAHwKp556\
av9MJtPkr53eeustYQH8jTZt2sTo0aPjvPPOi+HDhyuCAddlfyOTyRT84Ac/+Jy0AADSxXe+AACfwuDBg5v84/Hq6+tj0aJFwgL4CJ06dYqTTz45/u3f/i323nvvyGQylgLsUIsXL07Eqzn23HPPgdICAEgXBTAA\
wKfQpUuXAU19xnfeeSfq6uqEBbAFnTt3jjFjxiiCgR2utrY23n333SRc53oPMABAyiiAAQA+hZYtW/Zv6jN6/DPAp9elS5cYM2ZMnHvuuTF48GALAfL2+iwJ17kAAGwdBTAAwCcYPnx4eUlJSeemPqfHPwNsvV69\
esVpp50W55xzTvTvrwMB8u/6rLS0tPPw4cPLpQUAkB4KYACAT/Ctb31rt4ho8s8IXbx4sbAAtlGfPn3irLPOinPOOSd22203CwG2i4T8gl7m29/+dj9pAQCkhwIYAOAT7L777k2+CVi7dm1s2LBBWACfUZ8+feLs\
s8+OM888M3r27GkhwGfy4Ycfxrp165r8nAMHDlQAAwCkSJEVAABsWadOnZr8D8TefvttQQFsRwMGDIgBAwbEggULYvz48bF06VJLAbb5Oq1Vq1audwEA2GkUwAAAn6CyslIBDJCnBgwYEP3794958+bFQw89FO++\
+66lAFtlyZIlsddeezX1613PvgcASBEFMADAFnTq1CnbvHnzXk19ziVLlggLYAfJZDIxePDg2GOPPeLll1+OBx98MFauXGkxQGqu05o3b967Xbt2RatXr66XGABA8nkHMADAFowZM6ZnJpPJNuUZGxsbPZoUYCfI\
ZDKx9957x4UXXhhjxoyJ9u3bWwrwiZYuXRqNjY1NesaCgoLsqaee2kNaAADp4A5gAIAt2Hvvvfs29RlXrlwZtbW1wgLYSf5aBO+5554xa9asmDBhQqxevdpigI9UW1sb77//fnTu3LlJzzls2LC+EbFIYgAAyecO\
YACALejRo0eTL4DfeecdQQHsAoWFhTF8+PC48MILY/To0VFZWWkpQGKv15Jw3QsAwKejAAYA2ILWrVs3+ff/vvvuu4IC2IUKCwtjxIgRcckll8To0aOjZcuWlgIk7notCde9AAB8Oh4BDQCwBc2bN+/Z1GdUAAM0\
kW+wi4pixIgRsd9++8WUKVPiscceiw0bNlgMEO+9914SrnsVwAAAKeEOYACAj9G/f/+SkpKSjk19TgUwQNPSrFmzOOyww2Ls2LExatSoKCsrsxTIc0m4XistLe3Ut2/fYmkBACSfAhgA4GOccMIJ3Zr69dK6deui\
qqpKWABNUHFxcYwcOTJ+/etfK4Ihz1VVVcX69eub+pgF3/zmN7tLCwAg+RTAAAAfY8iQIT2b+oxJeJwgQL77axE8duzYOProo6OkpMRSIA8l4botCde/AAB8MgUwAMDH6N69e8+mPqPHPwMkR/PmzeOoo46KSy65\
JEaOHBnNmjWzFMgjSbhuS8L1LwAAn0wBDADwMVq1atWjqc+4bNkyQQEkTHl5eYwaNSr+/d//PUaOHBnZbNZSIA8k4botCde/AAB8MgUwAMDHqKio6NXUZ1y+fLmgAJL750yMGjUqLr744jj88MOjqKjIUiDFknDd\
1rJly16SAgBIPgUwAMBHyGazmbKysq5NecbGxsZYtWqVsAASrlWrVnH88cfHxRdfHCNGjIiCAt+qQxqtWrUqGhsbm/SMJSUlXbPZbEZaAADJ5rtKAICPcNxxx7UrKCgobsozrl69Ourr64UFkBKtW7eO0aNHx9ix\
YxXBkEJ1dXXxwQcfNOkZCwoKio877rh20gIASDbfTQIAfITPf/7zXZr6jO+//76gAFKoTZs2MXr06Dj//PNj+PDhimBIkRUrVrgOBgBgh/NdJP+PvTuPr7I888d/nSwEkhD2HUQEUVRAoIiouCtq64Jabd1arVor\
bqO2tlXbaavTOu38Rqffdmpbu9rWpYogsqgFRXCttAIKArJDgAAJBLKQ5JzfH8WO4+DOcp6T9/v18jWvTv657ut6hNvnk/t+AICd2G+//bL+xVcSXiAC8PF17do1Lr300rj99ttj2LBhkUq5lRWSLgn7tyTsgwEA\
eH8FWgAA8H917txZAAxAVujevXtceeWVsXr16njiiSdi9uzZkclkNAYSKAn7tyTsgwEAeH8CYACAnWjXrp0roAHIKj169Igrr7wyli5dGpMmTYo5c+ZoCiRMEvZvSdgHAwDw/gTAAAA7UVxc3D3baxQAAzRPffr0\
ibFjx8aSJUti/PjxsWDBAk2BhEjC/i0J+2AAAN6fbwADAOxESUlJz2yur7q6Ourq6gwKoBnbb7/94l/+5V/ia1/7WhxwwAEaAglQV1cX1dXV9sEAAOxWAmAAgHc5/PDDSwsKCtpmc40VFRUGBUBERPTt2zduvPHG\
uOGGG2LffffVEMhy2b6PKygoaDt8+PASkwIASC4BMADAu5x44oldsr3GDRs2GBQA/8uAAQPiG9/4Rtxwww3Ru3dvDQH7uE+yH+5qUgAAyeUbwAAA79KvX7+sD4DXr19vUADs1IABA+LAAw+MuXPnxoQJE2LlypWa\
AlkkCTe5HHDAAV0i4i3TAgBIJgEwAMC7dO/evXO21+gEMADvJ5VKxaBBg2LgwIExe/bsGD9+fKxbt05jwD4uZ/bDAAC8NwEwAMC7tG/fvlO21ygABuDDSKVSMWzYsBg6dGjMnj07HnvsMbdIwF6WhBPASdgPAwDw\
3gTAAADv0rp166w/8ZCEF4cAZI+3g+BDDz00XnnllZg4caK/S8A+LtH7YQAA3psAGADgXUpKSrL6xENjY2Ns3rzZoAD4yPLz8+Pwww+P4cOHx/PPPx8TJ06MqqoqjYE9aPPmzdHY2BgFBdn7Wi7b98MAALw/ATAA\
wLu0bNmySzbXV1lZGZlMxqAA+Njy8/Nj1KhRMXLkyHjhhRcEwbAHZTKZqKqqio4dO9oPAwCwWwiAAQDepaioKKuvvKusrDQkAHaJgoKCGDVqVIwYMSJmzpwZkydPji1btmgM7IH9XDYHwNm+HwYA4P3laQEAwP8Y\
Pnx4SX5+fkk21ygABmBXa9GiRRx//PFxxx13xNlnnx0lJSWaAs14P5efn18yfPhwfxAAACSUABgA4B2OOOKIDtleo+//ArC7FBUVxejRo+P73/9+nH322VFcXKwpsBsk4cr1JOyLAQDYOQEwAMA79O3bt1221+gE\
MAC729tB8B133BGnn356tGrVSlOgme3n9ttvv7YmBQCQTAJgAIB36NSpkwAYAHYoKSmJz3zmM3HnnXfG6NGjo0WLFpoCzWQ/l4R9MQAAOycABgB4hw4dOrTN9hqTcGUgALmlpKQkzj777PjOd74To0aNivz8fE2B\
HN/PJWFfDADAzgmAAQDeoaysrG221ygABmBvad++fVx00UVx5513xgknnBCFhYWaAjm6nysrK3MCGAAgoQTAAADvUFJS0j6b68tkMlFdXW1QAOxV7dq1i/POOy+++93vxqhRoyIvz+sF+CiSsJ8rLS0VAAMAJJT/\
QgMAeIfi4uK22VxfXV1dNDY2GhQAWeHtE8F33HGHIBg+gsbGxqirq7MvBgBgt/BfZgAA79CqVausPung9C8A2ahDhw5x0UUXxbe//e04/PDDBcGQA/u6oqIiJ4ABABLKf5EBALxDQUGBABgAPqauXbvGpZdeGt/6\
1rdi2LBhkUqlNAUSuq9r0aJFW1MCAEimAi0AAPgfhYWFZdlc39atWw0JgKzXrVu3uPLKK2P16tXxxBNPxOzZsyOTyWgMJGhfl+37YgAA3psAGADgnZujgoLW2VyfE8AAJEmPHj3iyiuvjKVLl8akSZNizpw5mgIJ\
2ddl+74YAID35gpoAIAdWrdunZefn98ym2sUAAOQRH369ImxY8fGLbfcEgMGDNAQSMC+Lj8/v1WrVq28OwQASCCbOACAHQYNGlQSEVn9scJt27YZFACJtd9++8UNN9wQX/va1+KAAw7QEJq1BOzr8gYPHlxsUgAA\
ySMABgDY4YADDijJ9hpramoMCoDE69u3b9x4441xww03xL777qshNEu1tbVZX2P//v1LTQoAIHl8AxgAYIeePXtm/QuuJLwoBIAPa8CAATFgwICYP39+jBs3LpYvX64pNBtJ2Nf16NGjxKQAAJJHAAwAsEOnTp0E\
wACwFwwYMCAOPPDAmDt3bkyYMCFWrlypKeS8JOzrunbtKgAGAEggATAAwA5lZWVZ/4Krrq7OoADISalUKgYNGhQDBw6M2bNnx4QJE2Lt2rUaQ85KQgDcpk0bV0ADACSQABgAYIeysjIngAFgL0ulUjFs2LAYOnRo\
zJ49O8aPHx/r1q3TGHKOABgAgN1FAAwAsENJSUlxttfoBDAAzcXbQfCQIUPi5ZdfjokTJ0ZFRYXGkDOSEAAnYX8MAMD/JQAGANihqKioKNtrrKmpMSgAmpW8vLw4/PDDY/jw4fH888/HE088EZWVlRpD4iUhAG7R\
okWRSQEAJI8AGABgh8LCwhbZXF86nY7t27cbFADNUn5+fowaNSpGjhwZL7zwQkycODGqqqo0hsTavn17ZDKZSKVSWVtjixYtWpgUAEDyCIABAHbI9gC4oaHBkABo9goKCmLUqFExYsSImDlzZkyePDm2bNmiMSRO\
JpOJhoaGyOaMtbCw0AlgAIAk/neTFgAA7NgYFRRk9QuuxsZGQwKAHVq0aBHHH398HHnkkfHMM8/E1KlTY9u2bRpDomR7AJzt+2MAAN5jH6cFAAA7NkZZ/oLL9c8A8H8VFRXF6NGj49hjj41nnnkmpkyZEjU1NRpD\
ImT7DS8FBQWugAYASCABMADA2xujLH/B5QpoAHhvbwfBRx11VEyfPj2efvrpqK2t1RiymgAYAIDdIU8LAAD+QQAMAMlXUlISn/nMZ+LOO++M0aNHZ/X1uiAABgBgdxAAAwDskO1XQAuAAeDDKykpibPPPjv+7d/+\
LUaPHh2FhYWagv3dR5Sfn9/SlAAAkkcADADw9sYoL88JYADIMa1bt46zzz47vve978UJJ5wgCMb+7iPIz8/3LwwAQAIJgAEAdkilUlm9N2psbDQkAPiY2rVrF+edd15897vfjRNOOCEKCgo0Bfu7D94f55sSAEDy\
CIABAHbI9gA4nU4bEgB8Qu3bt/9nEDxq1KjIy/NqBPu799kfp0wJACB5/FcOAMAOXnABQPPRoUOHuOiii+J73/ueIJi9JpPJZHuJ/sUAAEggmzgAgP+R1QFwAl4QAkDidOzYMS666KL41re+FYcffnj4fTDs796x\
Oc7yG3IAANg5mzgAgITsjQTAALD7dOvWLS699NL41re+FcOGDRMEs0dk+xXQeXl5/kUAAEigAi0AAPiHbH/BJQAGgN2ve/fuceWVV8ayZcviiSeeiDlz5mgKzXl/5/AIAEACCYABAHbIZDJOAAMAERGx7777xtix\
Y2PJkiUxYcKEmD9/vqZgfwwAQCIIgAEA/ocr7gCA/2W//faLG264Id56660YP358vPnmm5rCLpPtV0Cn3IUOAJBIAmAAgB2y/QVXtr8gBIBc1rdv37jxxhvjrbfeinHjxsWiRYs0hU/MFdAAANjEAQDsXln9Bs4B\
DADY+/r27Rs333xz3HDDDdG7d28NIdf3d75BAgCQQE4AAwDskO0nMATAAJA9BgwYEAMGDIj58+fHI488EitXrtQUcnF/5woaAIAEcgIYAGCHVCqVzvL6DAkAssyAAQPi1ltvjbFjx0bPnj01hJza32UScEc1AAD/\
lxPAAAD/QwAMAHysv6MHDRoUBx98cDz//PMxadKk2LRpk8aQ+P1dtv+CJAAAO+cEMADADul0dr/fEgADQHarr6+PioqK2LZtm2aQE/u7dDrtBDAAQAI5AQwA8D+cAAYAPrK6urp4+umnY9q0acJfcm1/5wQwAEAC\
CYABAP6HEw4AwIfW0NAQ06ZNiyeffDK2bt2qIXxkCfgGsAAYACCBBMAAADtkMpmsDoDz8ny9AwCywdvB71NPPRXV1dUaQs7u7wTAAADJJAAGANgh219wCYABYO9qbGyMGTNmxJNPPhmVlZUawieWn5+f9VtkUwIA\
SB4BMADADplMpiGb6yssLDQkANgL0ul0zJo1KyZPnhwbN27UEHaZgoLsfjXX1NTUaEoAAAncZ2oBAMA/NDY2bs/m+gTAALBnpdPpePnll2Py5Mmxdu1aDWGXa9GiRbb/O1BvSgAAySMABgDYoampSQAMAEQmk4nZ\
s2fH448/HuXl5RpCs93fNTY2CoABABJIAAwAsENDQ0NWv+ASAAPA7vV28PvEE0/E6tWrNYTdLtuvgM72G3IAAHiPfaYWAAD8gyugAaD5mjNnTkyaNCmWLl2qGewx2X4FtAAYACCZBMAAADs0NTU5AQwAzcyCBQti\
woQJ8dZbb2kG9nfv0tDQIAAGAEggATAAwA7Z/oJLAAwAu87ChQtj/PjxsXjxYs1gr8n2K6Cz/RckAQB4j32mFgAA/EO2B8AFBQWRl5cX6XTasADgY1q+fHmMGzcu5s+frxnsVXl5eVkfAG/fvt0JYACABBIAAwDs\
0NDQkPUnHFq1ahXbtm0zLAD4iFauXBmPPPKI4Jes2tclYH8sAAYASCABMADADrW1tXXZXqMAGAA+mnXr1sX48eNj9uzZkclkNISs2tdlu7q6ulqTAgBIHgEwAMAOW7du3ZrtNSbhRSEAZIP169fHY489JvjFvu4T\
qK6u3mpSAADJIwAGANihqqpKAAwACbdhw4Z4/PHH45VXXommpiYNwb7uE6isrHT1DABAAgmAAQB22LRpU9a/4GrZsqVBAcBOVFVVxcSJE+OFF16IxsZGDSHrJSEA3rRpkxPAAAAJJAAGANhh3bp1WR8AOwEMAP/b\
li1bYsKECYJfEicJ+7ry8nIBMABAAgmAAQB2WLZsmSugASAhqqurY/LkyTFz5syor6/XEBInCfu6pUuXCoABABJIAAwAsMP8+fOz/gRwcXGxQQHQrNXU1MSUKVPimWeeEfySaEnY173++uu+AQwAkEACYACAHRYs\
WFCXyWQaUqlUYbbW2Lp1a4MCoFmqq6uLp59+OqZNmxbbtsmkSL5s39el0+mGpUuXbjcpAIDkEQADALxDU1PTtoKCgrbZWp8AGIDmZvv27TF9+vR48sknY+tWt9GSO7J9X9fU1ORfOACAhBIAAwC8Q0NDw9ZsDoBL\
S0sNCYDm8ndyTJs2LZ566qmorq7WEHJOtu/rGhsb/YsHAJBQAmAAgHeor6+vbNWqVc9src8JYAByXWNjY8yYMSOefPLJqKys1BByVrbv6+rr66tMCQAgmQTAAADv0NDQkNVvmgXAAOSqdDods2bNismTJ8fGjRs1\
hJyX7fu6bN8XAwDw3gTAAADvUFdXV5XN9ZWWlkYqlYpMJmNYAOSETCYTr732Wjz++OOxatUqDaFZSKVSUVJSktU11tbWVpkUAEAyCYABAN5h27Ztm7K5vvz8/GjVqlXU1NQYFgCJlslkYvbs2fH4449HeXm5htCs\
tGrVKvLz87O6xq1btzoBDACQUAJgAIB3qK6u3pztNZaVlQmAAUist4PfiRMnxpo1azSEZqmsrCzra9y2bVuVSQEAJJMAGADgHaqqqjZle43t2rWLtWvXGhYAiTNnzpyYNGlSLF26VDNo1tq1a5f1NW7atMkJYACA\
LNbQWBgFjQ0REZFKRSavMJre/pkAGADgHSoqKqqyvcYkvDAEgHdasGBBTJgwId566y3NgITs5zZs2CAABgDIYoUFDf9MejMRqab0/+S+AmAAgHdYtWpV1r/oatu2rUEBkAgLFy6M8ePHx+LFizUD3iEJAfDq1aur\
TAoAIJkEwAAA77BgwYKsD4CdAAYg2y1fvjzGjRsX8+fP1wzYiST8Ql8S9sUAAOycABgA4B2eeOKJjZlMpimVSuVna41OAAOQrVauXBmPPPKI4Bc+QLb/Ql8mk2l64oknNpoUAEAyCYABAN6huro6vX379g1FRUVd\
srVGJ4AByDZr166NCRMmxOzZsyOTyWgIJHw/t3379g3V1dVpkwIASCYBMADAu9TV1a0XAAPAB1u/fn089thjgl/Isf1cXV3delMCAEguATAAwLvU1dVVtGnTJmvrKykpiRYtWsT27dsNC4C9oqKiIiZOnBivvPJK\
NDU1aQh8BEVFRVFcXJz1+2GTAgBILgEwAMC7bN26dV2XLll7ADhSqVR07Ngx1qxZY1gA7FFVVVUxceLEeP755wW/8DF17NgxUqlU1u+HTQoAILkEwAAA71JVVZX1Jx46deokAAZgj9m8eXM8/vjj8cILL0RjY6OG\
wCfcx9kPAwCwOwmAAQDeZf369Vn/zbMkvDgEIPm2bNkSU6ZMiZkzZ0Z9fb2GwC7QsWNH+2EAAHYrATAAwLusXr066088JOHFIQDJVVNTE1OmTIlnnnlG8Au7WBJ+kW/VqlUCYACABBMAAwC8y9///ves/+aZABiA\
3aG2tjYmT54czz77bNTV1WkINNN93KuvvioABgBIMAEwAMC7PPzww+t//OMfN6RSqcJsrbFz584GBcAus3379pg+fXpMnTo1tm3bpiGwG2X7CeB0Ot3w8MMPC4ABABJMAAwA8C7V1dXpurq68latWu2TrTV26NAh\
8vLyIp1OGxgAH1tDQ0NMmzYtnnrqqaiurtYQ2M3y8vKiQ4cOWV1jfX39mtraWptMAIAEEwADAOxEbW3tmmwOgAsKCqJdu3axceNGwwLgI2tsbIwZM2bEk08+GZWVlRoCe0j79u2joCC7X8fV1NSUmxQAQLIJgAEA\
dmLz5s2r2rdvn9U1duvWTQAMwEeSTqdj1qxZMXnyZH+HwF7av2W7LVu2rDQpAIBkEwADAOzEpk2bVvfp0yera+zWrVvMmzfPsAD4QG8Hv1OmTIkNGzZoCOzF/Vu227BhwxqTAgBINgEwAMBOrFixYvWwYcOyusYk\
vEAEYO/KZDLx0ksvxZQpU6K83K2usLd17do162tctWrVKpMCAEg2ATAAwE7Mnz9/9ZgxY7K6xiS8QARg78hkMjF79uyYOHFirFnjMB9kiyT8At+8efP8oQEAkHACYACAnRg3btyab37zm5mISGVrjU4AA7Azc+bM\
iSeeeCKWLVumGZBlEvALfJlx48atNikAgGQTAAMA7MTrr79e29DQsKmwsLBDttZYXFwcZWVlsWXLFgMDIBYsWBDjx4+PJUuWaAZkobKysiguLs7qGhsaGjYuWLCgzrQAAJJNAAwA8B62bt26vF27dh2yucauXbsK\
gAGauYULF8b48eNj8eLFmgFZLAm3t2zbtm25SQEAJJ8AGADgPVRVVS1t167d0GyusWfPnrFw4ULDAmiGli1bFo899ljMnz9fMyABevbsmfU1VlZWLjUpAIDkEwADALyHdevWLevTp09W15iEF4kA7ForVqyIRx99\
VPALCZOEfdvatWuXmRQAQPIJgAEA3sPChQuXHX744VldY69evQwKoJlYtWpVjB8/PubOnRuZTEZDIGGSsG9buHDhMpMCAEg+ATAAwHuYNm3a0ksuuSSra+zevXvk5+dHU1OTgQHkqHXr1sX48eNj9uzZgl9IqIKC\
gkR8A/jpp59eZloAADmw/9QCAICde+ihhzbcd999W/Pz80uzdjNXUBBdunSJNWvWGBhAjqmoqIiJEyfGyy+/HOl0WkMgwbp27RoFBdn9Gq6xsbH6kUce2WBaAADJJwAGAHgf27ZtW15WVnZwNtfYq1cvATBADqmq\
qoqJEyfG888/74YHyBFJ+P7vtm3blpsUAEBuEAADALyPLVu2LMv2ALhnz57x0ksvGRZAwm3evDkef/zxeOGFF6KxsVFDIIck4fu/W7ZsWWpSAAC5QQAMAPA+1q9fvyzbT2z06NHDoAASbMuWLTFlypSYOXNm1NfX\
awjkoCTs19avX7/MpAAAcoMAGADgfSxYsGDh0KFDs7rGfffdN1KpVGQyGQMDSJCampqYMmVKPPPMM4JfyGGpVCr23XffrK9z/vz5C00LACA3CIABAN7Ho48++uYFF1yQ1TWWlJRE586dY926dQYGkAC1tbUxefLk\
ePbZZ6Ourk5DIMd17do1WrVqlfV1/vnPf15kWgAAuUEADADwPiZNmlRVX1+/oaioqGM217nvvvsKgAGy3Pbt22P69OkxderU2LZtm4ZAM9GnT5+sr7G+vr7iySefrDItAIDcIAAGAPgAW7duXZTtAXCfPn3ipZde\
MiyALNTQ0BDTpk2Lp556KqqrqzUEmpkkXP+8detWp38BAHKIABgA4ANUVFQs7NChw8hsrjEJLxYBmpvGxsaYMWNGPPnkk1FZWakh0EwlYZ9WUVHh+78AADlEAAwA8AGWLl266MADD8zqGnv16hUFBQXR2NhoYAB7\
WTqdjlmzZsWkSZNi06ZNGgLNWGFhYfTs2TMR+13TAgDIHQJgAIAPMHPmzEWnnnpqdm/qCgqiZ8+esWzZMgMD2EveDn4nT54cGzdu1BAg9tlnn8jPz0/CfnexaQEA5I48LQAAeH+//OUvV6bT6bpsr7NPnz6GBbAX\
ZDKZePHFF+O73/1u3H///cJf4J+ScP1zOp2u++Uvf7nStAAAcocTwAAAH6C6ujpdXV29uE2bNodkc539+vWL6dOnGxjAHpLJZGL27NkxceLEWLNmjYYAO92fJWCvu7i6ujptWgAAuUMADADwIWzYsGFetgfA/fv3\
NyiAPeTVV1+NSZMmxapVqzQD2KlUKpWI/dmGDRvmmhYAQG4RAAMAfAiLFy9+o2/fvlldY1lZWXTu3DnWr19vYAC7yYIFC2L8+PGxZMkSzQDeV5cuXaK0tDQJ+9z5pgUAkFsEwAAAH8JTTz31+ujRo7O+zv33318A\
DLAbLFy4MMaPHx+LFy/WDOBD78uSYMqUKa+bFgBAbsnTAgCAD/aLX/xiTWNjY1W215mUF40ASbFs2bK4++674z/+4z+Ev8BHkoTv/zY0NFTee++9q00LACC3OAEMAPAhNDQ0ZDZv3jy/Q4cOI7O5TgEwwK6xYsWK\
ePTRR2P+fDejArm7L9uyZYs/5AAAcpAAGADgQ1q3bl3WB8AdO3aMNm3axObNmw0M4GNYtWpVjB8/PubOnRuZTEZDgI+lbdu20aFDh0Tsb00LACD3CIABAD6kefPmzTvooIOyvs4DDzwwXnrpJQMD+AjWrVsX48eP\
j9mzZwt+gV2yH0uCuXPnzjMtAIDcIwAGAPiQ/vznP88/77zzsr7OAw44QAAM8CFVVFTEuHHjBL/ALt+PJcHDDz/sBDAAQA4SAAMAfEgTJ06srK2tXdGqVat9srnOgw8+2LAAPkBVVVVMnDgxnn/++WhqatIQYJdK\
wq0xNTU1yydNmlRlWgAAuUcADADwEWzYsOHvvXr1yuoAuG3bttG1a9dYu3atgQG8y+bNm+Pxxx+PF154IRobGzUE2OW6desWbdu2TcS+1rQAAHKTABgA4CNYuHDha7169Toj2+scMGCAABjgHbZs2RJTpkyJ5557\
LrZv364hwG6TlO//Lly48O+mBQCQmwTAAAAfwcSJE/9+wgknZH2dBx54YEyfPt3AgGavpqYmpkyZEs8880zU19drCLDbDRgwIBF1jh8//u+mBQCQmwTAAAAfwb333rv6Bz/4wfqioqLO2VznAQccEHl5eZFOpw0N\
aJZqa2tj8uTJ8eyzz0ZdXZ2GAHtEXl5e9O/fP+vrrK+vX3ffffeVmxgAQG4SAAMAfESVlZVzu3btmtXHgFu1ahX77LNPLFu2zMCAZqWuri6efvrpmDZtWmzbtk1DgD1qn332iVatWmV9nZs2bZpjWgAAuUsADADw\
ES1dunR2tgfAERGDBg0SAAPNRkNDQ0ybNi2eeuqpqK6u1hBgr+2/kuCtt976m2kBAOQuATAAwEc0ffr0v48cOTLr6xw4cGBMmDDBwICc1tDQEM8991w8+eSTUVlZqSHAXt9/JcG0adP+bloAALlLAAwA8BH9x3/8\
x9JbbrmlOj8/v3U219mrV68oKyuLLVu2GBqQc9LpdMyaNSsmTZoUmzZt0hBgrysrK4tevXplfZ2NjY1b7rnnnmUmBgCQuwTAAAAfUW1tbXrDhg1/7dKly3HZXGcqlYqBAwfGrFmzDA3IGW8Hv5MnT46NGzdqCJA1\
Bg4cGKlUKuvr3Lhx4yu1tbVpEwMAyF0CYACAj+Gtt956JdsD4IgQAAM5I51Ox8svvxxTpkyJ8vJyDQGyct+VBIsWLXrFtAAAcpsAGADgYxg/fvwrRxxxRNbXedBBB0VBQUE0NjYaGpBImUwmZs+eHRMnTow1a9Zo\
CJCVCgoK4qCDDkpErY888ogAGAAgx+VpAQDAR/fjH/94ZX19/fpsr7OoqCj69etnYEAivfrqq3HHHXfEz3/+c+EvkNX69esXRUVFWV9nXV1d+b333rvaxAAAcpsTwAAAH9OGDRte6dGjx6ezvc5BgwbFggULDAxI\
jCVLlsSECRNi/vz5mgEkwuDBgxNR5/r1653+BQBoBgTAAAAf07x5815OQgA8bNiwePjhhyOTyRgakNXefPPNmDBhQixevFgzgMRIpVIxdOjQRNQ6d+7cl0wMACD3CYABAD6m++677+XRo0dnIiKVzXW2bds2evfu\
HcuWLTM0ICstW7YsHnvsMSd+gUTq06dPtG3bNgmlpu+9996/mhgAQO4TAAMAfEwTJ06s3Lp165LS0tK+2V7rkCFDBMBA1lmxYkU8+uijgl8g0YYMGZKIOqurqxc+/fTTm00MACD3CYABAD6B8vLyl/fff/+sD4AH\
Dx4c48aNMzAgK6xcuTImTJgQc+fOdT09kHhJ+f7vmjVrfP8XAKCZEAADAHwCM2fOfG7//ff/fLbX2a1bt+jWrVuUl5cbGrDXrFu3LsaPHx+zZ88W/AI5oWfPntGlS5dE1DpjxoznTAwAoHkQAAMAfAK33Xbba5dc\
ckl1fn5+62yvdciQIQJgYK9Yv359PPbYY4JfIOck5frnxsbGzbfddts8EwMAaB4EwAAAn0BlZWXThg0b/tqlS5fjsr3WQw89NCZNmmRowJ78MzKeeOKJeP7556OpqUlDgJxz6KGHJqLOioqKV6qrq9MmBgDQPAiA\
AQA+oXnz5s1MQgDcu3dv10ADe0RVVVVMnDgxXnjhhWhsbNQQICd17949evbsmZT9quufAQCakTwtAAD4ZP77v/97VkQk4kTFpz71KQMDdpstW7bEQw89FLfffns899xzwl8gpw0fPjwRdWYymfTdd9/9gokBADQf\
TgADAHxCkyZNqtqyZcuCsrKyg7K91uHDh8fjjz9uaMAuVVNTE1OmTIlnnnkm6uvrNQTIealUKg477LBE1Lply5bXp0+fvsXUAACaDwEwAMAusHz58lkDBw7M+gC4S5cu0atXr1i5cqWhAZ9YbW1tTJ48OZ599tmo\
q6vTEKDZ6N27d3Ts2DEx+1QTAwBoXgTAAAC7wLPPPvvCwIEDr0hCrcOGDRMAA59IXV1dPP300zFt2rTYtm2bhgDNzrBhwxJT61/+8pcXTQwAoHnxDWAAgF3g1ltvnV9fX782CbUefvjhkUqlDA34yBoaGmLq1Klx\
6623xuOPPy78BZqlJF3/XFdXt/rWW29dYGoAAM2LE8AAALtAQ0NDZs2aNc/16dPns9lea7t27aJPnz6xZMkSgwM+7J9xMW3atHjqqaeiurpaQ4Bmbb/99ou2bdsmotbVq1fPNDEAgOZHAAwAsIs8++yz05IQAEdE\
HHHEEQJg4AOl0+mYNWtWTJo0KTZt2qQhABFx5JFHJqbW6dOnTzMxAIDmxxXQAAC7yC233PJaQ0NDZRJqHT58eLRo0cLQgJ1Kp9Px3HPPxW233Rb333+/8Bdgh6KiovjUpz6ViFobGho23HLLLXNNDQCg+XECGABg\
F6murk6Xl5c/t88++5yR7bW2bNkyDj300Hj55ZcNDvindDodL7/8ckyZMiXKy8s1BOBdhgwZEkVFRYmodc2aNc/V1tamTQ0AoPkRAAMA7EIvvvjiM0kIgCMiRo4cKQAGIiIik8nE7NmzY+LEibFmzRoNAXif/VNS\
zJo161kTAwBongTAAAC70O233/7KOeecszU/P78022sdMGBAtG/f3tWu0My9+uqrMWnSpFi1apVmALyPjh07xgEHHJCIWhsbG6u/8Y1v/NXUAACaJwEwAMAutHLlyob169fP6tat2+hsrzWVSsXhhx8ekyZNMjho\
hubMmROTJ0+OJUuWaAbAh3D44YdHKpVKRK3r16+fVVFR0WhqAADNU54WAADsWq+++mpirts77LDDDAyamTfffDP+/d//PX7yk58IfwE+pFQqFSNGjEhMva+88sozpgYA0Hw5AQwAsIvddNNNz5166qnV+fn5rbO9\
1m7dukX//v1j4cKFBgc5btmyZfHYY4/F/PnzNQPgIzrggAOic+fOiai1sbFxy4033jjL1AAAmi8BMADALrZy5cqG8vLyGT179vx0Euo9+uijBcCQw5YvXx7jxo0T/AJ8wv1SUpSXlz9TXl7eYGoAAM2XABgAYDeY\
MWPGUxdccEEiAuAhQ4ZE69ato7q62uAgh6xcuTImTJgQc+fOjUwmoyEAH1ObNm3i0EMPTUy9zz777FOmBgDQvPkGMADAbvDVr371lYaGhk1JqLWgoCCOOOIIQ4McsW7duvj5z38ed955Z8yZM0f4C/AJjRw5MvLz\
8xNRa0NDw8abbrrpVVMDAGjenAAGANgNKisrm1atWjW9T58+5ySh3qOPPjqefPJJQREk2Pr16+Oxxx6L2bNn+3cZYBdJpVIxatSoxNS7cuXKadXV1WmTAwBo3pwABgDYTaZNm5aY6/c6duwYAwYMMDRIoA0bNsSv\
f/3r+Nd//dd49dVXhb8Au9CAAQOiY8eOian36aefftLUAAAQAAMA7CZf+9rX5tTX11ckpd6jjjrK0CBBqqqq4v77749vf/vb8eKLL0ZTU5OmAOxiRx55ZGJqra+vX/eNb3zjdVMDAMAV0AAAu0ltbW16xYoVT++/\
//6fT0K9hx56aLRt2zaqqqoMD7LYli1bYsqUKfHcc8/F9u3bNQRgN2nbtm0MGTIkMfUuX778qdraWtc/AwDgBDAAwO70xz/+cUJSas3Pz4/jjjvO0CBL1dTUxKOPPhq33XZb/OUvfxH+Auxmxx57bOTn5yel3Myv\
f/3rCaYGAECEABgAYLe66667llZXV89PSr1HH310tGjRwuAgi7wd/H7jG9+IqVOnRn19vaYA7GYtWrSIo48+OjH1btmy5Y177rlnhckBABDhCmgAgN3u9ddfn3T44YcPSEKtxcXFcdhhh8XMmTMNDvayurq6ePrp\
p2PatGmxbds2DQHYgw477LAoKSlJTL3z5s17wtQAAHibE8AAALvZ9773vanpdLohKfWecMIJkUqlDA72koaGhpg6dWrceuut8fjjjwt/AfawVCoVJ5xwQmLqTafT27/73e8+ZXIAALzNCWAAgN1s+vTpWyoqKmZ2\
6dIlER/Y7d69e/Tv3z/efPNNw4M9qKGhIaZNmxZPPfVUVFdXawjAXnLAAQdE9+7dE1NvRUXFczNmzPAXBwAA/+QEMADAHjBr1qxEXcuXpFMvkHTpdDqee+65uP322+PRRx8V/gLsZccff3yi6p0xY8YkUwMA4J2c\
AAYA2AO++tWvvnT66adXFRYWtk1CvQMHDoyOHTvGhg0bDA92k3Q6HbNmzYrJkyfHxo0bNQQgC3Ts2DEGDhyYmHobGhoqb7755pdMDgCAd3ICGABgDygvL29YsWLF1MRsEvPy4sQTTzQ42A3S6XS8+OKL8Z3vfCfu\
v/9+4S9AFjnppJMiLy85r8tWrFgxpaKiotHkAAB4JwEwAMAe8qtf/erRiMgkpd6jjjoqysrKDA52kUwmE6+++mp873vfi1//+texdu1aTQHIImVlZXHUUUcl6q+W//7v//6zyQEA8G4CYACAPeQ///M/l1dWVv4t\
KfUWFhbGMcccY3CwC7wd/P785z+PNWvWaAhAFjruuOOioCA5X0urqqqa/dOf/nS1yQEA8G4CYACAPeill14al6R6jzvuuCgqKjI4+JjmzJkTd911V/z85z+P1au9owfIVkVFRYn7xbcXXnhhnMkBALAzBVoAALDn\
jB079pkFCxZUFhYWtktCvSUlJXHEEUfE9OnTDQ8+gjfffDPGjx8fb731lmYAJMCRRx4ZJSUliam3oaFh0zXXXPOsyQEAsDMCYACAPai8vLxh6dKlE/v3739xUmo+8cQT49lnn410Om2A8AEWLVoUjz32WCxevFgz\
ABIiLy8vTjzxxETVvGTJkifKy8sbTA8AgJ3ucbUAAGDP+u1vfzsxIjJJqbdjx44xdOhQg4P3sXz58rj77rvjRz/6kfAXIGGGDRsWHTp0SFLJmd/85jePmxwAAO9FAAwAsIf953/+5/JNmza9kqSaTz/99EilUoYH\
77Jy5cr4yU9+Et///vdj/vz5GgKQMHl5eXHGGWckquZNmza9fM8996wwPQAA3osroAEA9oKXXnpp/KmnnnpYUurt2rVrDBkyJGbPnm14EBHr1q2L8ePHx+zZsyOTyWgIQEINHTo0OnfunKiaX3jhhQkmBwDA+xEA\
AwDsBZdffvkzS5YsWVdUVNQlKTWfccYZ8be//U3YRbO2fv36eOyxxwS/ADkglUrF6aefnqia6+rq1lx22WXTTQ8AgPcjAAYA2AsqKyub5s+f/8ihhx56dVJq7tatm1PANFsbNmyIxx9/PF555ZVoamrSEIAc8KlP\
fSq6du2aqJrfeOONcdXV1WnTAwDg/fgGMADAXvL1r399XDqdrktSzb4FTHNTVVUV999/f3z729+OF198UfgLkCNSqVR8+tOfTlTN6XS69pvf/OZjpgcAwAdxAhgAYC+ZMWNG9Zo1a/7Ss2fPxLx97N69ewwcODDm\
zJljgOS0LVu2xIQJE+KFF16IxsZGDQHIMYceemh069YtUTWvXr36qRkzZlSbHgAAH8QJYACAvejXv/71HyMiUR8SPeuss5wCJmdt27YtHn300bjtttviueeeE/4C5KC8vLwYM2ZM0srO/OpXv/qT6QEA8KH2vFoA\
ALD3fP/733+rqqoqUR/V7dGjR3zqU58yPHJKfX19TJ06Nb71rW/F1KlTo76+XlMActSIESOiS5cuiap506ZNf73rrruWmh4AAB+GABgAYC975plnHkpazWeccUbk5dlKkjvmzZsXjz76aGzdulUzAHJYQUFBnH76\
6Ymre9q0aQ+aHgAAH5a3dgAAe9nYsWNn1tfXr01SzZ07d47DDjvM8ACARBk5cmR06NAhUTXX1dWtHjt27POmBwDAhyUABgDYyyorK5tee+21Pyat7jPPPDMKCgoMEABIhBYtWiTy9O/s2bP/UF1dnTZBAAA+LAEw\
AEAWuOqqqyY0NjZWJanm9u3bx9FHH214AEAiHHfccdGmTZtE1dzQ0LDxiiuumGh6AAB8FAJgAIAssGDBgrqFCxc+lrS6R48eHYWFhQYIAGS1li1bxsknn5y4uhcuXDhu6dKl200QAICPQgAMAJAlvv71r/8pnU7X\
Jqnmtm3bximnnGJ4AEBWO+2006K0tDRRNTc1NdV+7Wtfe8j0AAD4qATAAABZ4umnn968fPnyxF3xN3r06GjXrp0BAgBZqUOHDnH88ccnru5ly5ZNmD59+hYTBADgoxIAAwBkkbvvvvtPmUymKUk1FxYWxumnn254\
AEBWOvPMMxP3yYpMJtN41113/dH0AAD4OATAAABZ5Be/+MWatWvXTkta3UcccUT06tXLAAGArNK7d+847LDDEld3eXn5X+6///51JggAwMchAAYAyDIPP/zwn5JWcyqVijPPPNPwAICsMmbMmEilUomr+8EHH/yT\
6QEA8HEJgAEAsszXv/71NzZs2DAraXUPHDgwDj74YAMEALLCoEGDYsCAAYmru6KiYuatt966wAQBAPi4BMAAAFlo3Lhxv01i3WPGjIm8PFtMAGDvysvLizFjxiSy9j//+c+/NUEAAD7RflgLAACyz/XXXz+nqqrq\
r0mru1evXnHUUUcZIACwVx1zzDHRvXv3xNW9adOmV2666aa5JggAwCchAAYAyFJ/+tOf7k1i3WPGjInS0lIDBAD2ijZt2sRZZ52VyNofeOCBe00QAIBPSgAMAJClbrrpprlJPAVcXFwcZ555pgECAHvFWWedFS1b\
tkxc3Zs2bXrl5ptvnmeCAAB8UgJgAIAsNm7cuF8lse5Ro0ZF7969DRAA2KP69OkTI0eOTGTtjz322K9MEACAXUEADACQxcaOHTu7qqrqb0mrO5VKxfnnnx+pVMoQAYA9tv/4/Oc/n8j9R2Vl5d+uueaav5kiAAC7\
ggAYACDLTZ069bdJrLtv374xZMgQAwQA9ojDDjsssTeQTJ48+TcmCADAriIABgDIcpdeeumLVVVVryax9s9//vNRXFxsiADAblVaWhrnn39+Imuvqqr66+WXX/6SKQIAsKsIgAEAEuChhx76WRLrLisri9NPP90A\
AYDd6qyzzoqSkpIklp753e9+91MTBABgVxIAAwAkwA033DB3w4YNs5JY+3HHHRd9+vQxRABgt+jbt28cddRRiay9oqJi1te//vU3TBEAgF1JAAwAkBA///nPfxoR6aTVnUql4vOf/3zk5dl6AgC7Vn5+flx00UWR\
SqWSWH76F7/4xX+bIgAAu5q3cAAACXHHHXe8tW7duulJrL13795xzDHHGCIAsEudcMIJ0b1790TWXl5e/pc77rjjLVMEAGBXEwADACTI3XfffW8mk2lKYu1nnXVWtG3b1hABgF2iQ4cOcfrppyey9kwm03T33Xf/\
3BQBANgdBMAAAAlyzz33rCgvL386ibW3bNkyzj33XEMEAHaJc889N1q0aJHI2tesWTP1xz/+8UpTBABgdxAAAwAkzA9/+MOfZzKZhiTWPnz48Bg0aJAhAgCfyKGHHhpDhw5NZO3pdLrhBz/4wS9MEQCA3UUADACQ\
MPfee+/qRYsWPZDU+i+++OIoKSkxSADgY2ndunVcfPHFia1/4cKFf7jvvvvKTRIAgN1FAAwAkECXXXbZrxsaGjYlsfaysjJXQQMAH9u5554bpaWliay9oaFh4+WXX/47UwQAYHcSAAMAJNDs2bNrXn311V8ntf4j\
jjgiDj74YIMEAD6SwYMHx+GHH57Y+l955ZX7Zs+eXWOSAADsTgJgAICEOueccx6tqalZmtT6L7roomjZsqVBAgAfSsuWLeNzn/tcYuuvqalZMmbMmMdMEgCA3U0ADACQUJWVlU3Tpk37RVLrb9++fZx++ukGCQB8\
KGeccUa0b98+sfU/+eST91ZXV6dNEgCA3U0ADACQYOedd960qqqqV5Ja/wknnOAqaADgAx188MFx/PHHJ7b+TZs2vXzBBRc8a5IAAOwJAmAAgIT74x//eG9EZJJYeyqVigsuuMBV0ADAe2rZsmVccMEFkUqlkrqE\
zP333/8zkwQAYE8RAAMAJNzNN988b9WqVU8ktf6OHTsm+nt+AMDudcEFF0THjh0TW/+KFSse//rXv/6GSQIAsKcIgAEAcsCNN974k6ampq1JrX/kyJExdOhQgwQA/pdPfepTMWLEiMTW39TUVH3zzTf/t0kCALAn\
CYABAHLAxIkTK//+97//KslruPDCC6OsrMwwAYCIiGjTpk18/vOfT/QaZs+efd/EiRMrTRMAgD1JAAwAkCPOPvvsh2pqapYntf7S0tK46KKLDBIAiFQqFV/84hejtLQ0sWuoqal566yzznrYNAEA2NMEwAAAOaKi\
oqJx0qRJP07yGgYPHhwjR440TABo5o444og46KCDEr2GJ5544qeVlZVNpgkAwJ4mAAYAyCGXXHLJzIqKihlJXsMFF1wQ3bp1M0wAaKZ69uyZ+KufKyoqZnzhC1+YZZoAAOwNAmAAgBzzb//2b/ek0+ntSa2/RYsW\
ceWVV0ZhYaFhAkAzU1hYGF/60pcSvQ9Ip9Pb/+3f/u0e0wQAYG8RAAMA5Jh777139aJFix5M8hq6d+8eZ555pmECQDNzxhlnRPfu3RO9hsWLFz947733rjZNAAD2FgEwAEAO+uxnP/vL2traRL94PPHEE2Pw4MGG\
CQDNxKBBg+Kkk05K9Bpqa2tXn3vuub80TQAA9iYBMABADlq8eHH9uHHj/j3Ja0ilUnHJJZdE27ZtDRQAclybNm3ikksuiVQqleh1jBs37t8XL15cb6IAAOxNAmAAgBx1+eWXv1RRUTEjyWsoLS2NL3zhC4l/GQwA\
vLe3f+mrdevWiV5HRUXFM5dffvlLJgoAwN4mAAYAyGE33HDDXU1NTVuTvIaDDjrI94ABIId95jOfiUMOOSTRa2hqaqq+4YYbfmiaAABkAwEwAEAOGzdu3MbZs2cn/jt0p5xyiu8BA0AOOuSQQ+LTn/504tfx17/+\
9efjxo3baKIAAGQDATAAQI77zGc+81B1dfXCJK8hlUrFF7/4xejQoYOBAkCO6NixY3zpS19K/KceNm/ePO+00057xEQBAMgWAmAAgBxXXV2dfuCBB34UEekkr6O4uDguvfTSyMuzhQWApMvPz4/LLrssiouLk76U\
9P333/+ftbW1aVMFACBbeHsGANAMXH/99XMWLVr0YNLXsf/++8e5555roACQcOedd1707ds38etYuHDhH7/61a++bqIAAGQTATAAQDNxySWX/Lyurq486es4/vjjfQ8YABJs2LBhccwxxyR+HXV1dWsuvPDC+0wU\
AIBsIwAGAGgmXnvttdoHHnjguxGRSfI6UqlUfOlLX4oePXoYKgAkTO/evePSSy9N/Hd/IyLzwAMPfO/111+vNVUAALKNABgAoBm5+uqr/7Z06dJHk76OoqKiGDt2bJSWlhoqACRE69at46qrrorCwsLEr2X58uXj\
rr766r+ZKgAA2UgADADQzJx33nn/r66ubnXS19GhQ4e4/PLLIy/PlhYAsl1eXl5cfvnl0b59+8Svpb6+ft0ll1zyE1MFACBr999aAADQvLz++uu1Dz744Pcj4VdBR0QMGDAgzjrrLEMFgCw3ZsyYOPDAA3NiLY89\
9tgPXnnllW2mCgBAthIAAwA0Q1/5ylf+umbNmqm5sJaTTz45Dj30UEMFgCw1ZMiQOOmkk3JiLWvXrv3LpZde+oKpAgCQzQTAAADN1GWXXfYf9fX1FUlfRyqViksvvTS6d+9uqACQZXr06BFf/OIXI5VKJX4tDQ0N\
m6655pofmioAANlOAAwA0EzNmDGj+oEHHvhO5MBV0C1btozrr78+2rZta7AAkCXatWsX1113XbRs2TIXlpN56KGH/nXSpElVJgsAQLYTAAMANGNf+cpX/rpkyZI/58Ja2rZtG1dffXW0aNHCYAFgL2vRokVcffXV\
OfPLWUuXLn30iiuueNlkAQBIAgEwAEAzd+655/6ktrZ2eS6spXfv3jlzzSQAJNXbn2fYZ599cmI9tbW1y88555wfmywAAEkhAAYAaOYWLFhQ97Of/ezbmUymMRfWM2zYsDjllFMMFgD2kk9/+tMxdOjQnFhLJpNp\
/NnPfvbtBQsW1JksAABJIQAGACBuvfXWBfPnz78/V9Zz5plnxuDBgw0WAPaw4cOHx2c+85mcWc/8+fN/d+utty4wWQAAkkQADABARESMGTPmvpqamrdyYS2pVCouu+yy6Nmzp8ECwB7Su3fvuPjii3PmUwxbt25d\
dPrpp//aZAEASBoBMAAAERGxcuXKhh/+8Ie3pdPpnLjisGXLlvEv//Iv0aVLF8MFgN2sS5cucf3110dRUVFOrKepqanmu9/97jfKy8sbTBcAgKQRAAMA8E933XXX0ueff/6eXFlPaWlpXHvttVFWVma4ALCblJWV\
xXXXXRclJSU5s6aZM2fe/f/+3/9bZboAACSRABgAgP/l5JNPHldeXv50rqynU6dOMXbs2Jw5kQQA2aSoqCiuueaa6NixY86sqby8/MlTTz11gukCAJBUAmAAAP6PSy655K66urq1ubKefffdN6644orIy7P9BYBd\
JS8vL6688sro3bt3zqyprq6u/JJLLvmh6QIAkOi9uhYAAPBus2bNqn7ooYfujIh0rqxp4MCBcd555xkuAOwi559/fhxyyCG5tKT0gw8+eOesWbOqTRcAgCTLb3tQ9NzpjndbRG15oQ4BADRTEydOXDNmzJi8Tp06\
Dc2VNfXp0yfy8/PjzTffNGAA+ATOOuusOOmkk3JqTa+//vp9Z5555kTTBQAgCYq7N0Ze6c5/5gQwAADv6dRTT/31li1bXs+lNZ122mlx9NFHGy4AfEzHHntsnHrqqTm1pi1btrxx2mmn/cZ0AQDIBQJgAADeU0VF\
ReONN974jcbGxqpcWtcFF1wQRx55pAEDwEd05JFHxuc+97mcWlNjY2PVzTff/I2KiopGEwYAIBcIgAEAeF9//OMf1z/yyCPfiRz6HnAqlYqLLroohgwZYsAA8CENHTo0LrrookilUrm0rPQjjzzynfvvv3+dCQMA\
kCsEwAAAfKBLL730hQULFvwupzbCeXnxpS99Kfbff38DBoAPcNBBB8WXvvSlyMvLrVdJCxYs+N2ll176ggkDAJBLBMAAAHwoo0eP/mVVVdXcXFpTYWFhfOUrX4kePXoYMAC8h169esUVV1wRBQUFObWuqqqqOaNH\
j/6lCQMAkGsEwAAAfCgVFRWNV1111S0NDQ0bcmldJSUlcfPNN8c+++xjyADwLr17946bbropiouLc2pdDQ0NG6666qqv++4vAAC5SAAMAMCHNmHChE3333//tzKZTDqX1lVcXBzXXXdddO/e3ZABYIfu3bvHtdde\
G61atcqpdWUymfT999//rQkTJmwyZQAAcpEAGACAj2Ts2LGz58+f/9tcW1fr1q3juuuuiw4dOhgyAM1ehw4d4rrrrovWrVvn3Nrmz5//m7Fjx842ZQAAcpUAGACAj+y44477xaZNm17MtXW1a9cubrzxxmjXrp0h\
A9BstW3bNmf/Pty4ceOLxx13nO/+AgCQ0wTAAAB8ZNXV1emLL774W3V1datzbW0dO3aMG2+8Mdq0aWPQADQ7ZWVlceONN0bHjh1zbm21tbWrL7zwwturq6vTJg0AQC7Lb3tQ9NzZD9LbImrLC3UIAICdWrZsWf32\
7dtfOvbYY0/Ny8trkUtrKykpiaFDh8Zrr70WNTU1hg1As9ChQ4f42te+Fp06dcq5tTU1NW39zne+M/bBBx9cb9IAAOSC4u6NkVe6858JgAEA+NhefPHFzYcccsiyAQMGnBgRqZzaRBcXx5AhQ4TAADQLHTt2jJtu\
uik6dOiQi8tLjx8//ravfvWrc0waAIBc8X4BsCugAQD4RC688MIZb7zxxm9ycW3t27ePm266KSdPQgHA2zp16pTL4W+88cYbv77wwgufM2kAAJoLATAAAJ/YqFGjfrFhw4aZubi2t0Pgzp07GzQAOadz585x0003\
Rfv27XNyfRs2bJg5atSo+0waAIDmRAAMAMAnVltbm77sssu+V1dXtzoX19euXbu44YYbomPHjoYNQM7o0KFDXH/99dGuXbtc3Z+s/sIXvvDd2tratGkDANCc+AYwAAC7xJIlS+oj4pVRo0admpeX1yLX1ldcXBxD\
hw6NuXPnxrZt2wwcgETr0qVL3HjjjTl77XNTU1P1nXfeec0f/vCHdaYNAEAuer9vAAuAAQDYZWbNmlXVo0ePuYceeujoVCqVn2vra9WqVYwYMSIWLVoUlZWVBg5AIu23335x0003RVlZWU6uL51ON/z617++4fbb\
b3/TtAEAyFUCYAAA9phJkyatPeqoozbsu+++R+fi+goLC2P48OGxbNmy2LBhg4EDkCgDBgyIa6+9Nlq1apWza5w2bdq/XXLJJc+ZNgAAuez9AmDfAAYAYJc77bTTHn/rrbcezNX1FRUVxTXXXBNDhgwxbAASY8iQ\
IXHNNddEUVFRzq5xwYIFvzv99NOfMG0AAJozATAAALvFEUcccc+GDRtm5ur6CgoK4sorr4wjjjjCsAFIwt/LceWVV0ZBQUHOrrG8vPypESNG/LdpAwDQ3AmAAQDYLaqrq9MXXXTRd2pra1fk7GY6Ly8uvvjiOPLI\
Iw0cgKw1atSouPjiiyMvL3dfA23dunXxZz/72e83NDRkTBwAgObON4ABANhtli9fvr2mpuaFY4899uT8/PyWubjGVCoVgwYNikwmE4sWLTJ0ALLK6aefHueee26kUqmcXWN9fX3FDTfccM3UqVOrTBwAgObi/b4B\
LAAGAGC3evnll7cUFBS8cMQRR4zOy8trkYtrTKVSccABB0SnTp1i7ty5kck4fATA3lVYWBhXXHFFHHPMMTm9zsbGxuo777zzKz/72c9WmzoAAM2JABgAgL1qxowZlb169Xp98ODBJ6dSqfxcXWfPnj2jb9++8fe/\
/z0aGxsNHoC9olWrVnH11VfHwIEDc3qd6XS64be//e2Nt9122wJTBwCguREAAwCw1z3xxBPlw4cPX9OvX79jIyJn76Hs2LFjDBw4MObMmRN1dXUGD8Ae1a5du7jxxhujT58+ub7U9JQpU779xS9+8XlTBwCgOXq/\
ADhPewAA2FPGjBkz9Y033vh1rq+zZ8+eceONN0bHjh0NHYA9pkuXLnHTTTdF9+7dc36tc+fO/eU555zzF1MHAID/SwAMAMAe9alPfernS5cufTjX19mlS5e49dZb48ADDzR0AHa7gQMHxje/+c3o1KlTzq/1rbfe\
emjEiBG/MnUAANg5ATAAAHvcsccee8/GjRtfyPV1FhcXx7XXXhsjRowwdAB2m8MPPzyuuuqqaNmyZc6vdePGjc8fffTR95g6AAC8NwEwAAB7XEVFReNxxx339crKyr/l+loLCgrisssui/PPPz9SqZThA7DLpFKp\
OP/88+PSSy+NgoKCnF/vpk2bXj7ssMNuqaysbDJ9AAB4bwJgAAD2isWLF9efddZZN1dXV7/ZHNZ7/PHHx5e//OUoKioyfAA+sRYtWsSXv/zlOP7445vFequrq98cM2bMN8rLyxtMHwAA3l9+24Oi585+kN4WUVte\
qEMAAOw2a9asaVi1atWs0aNHH1dQUNA619fbrVu3OOCAA2LevHlRX1/vAQDgYykrK4trrrkmDjrooGax3rq6uvKxY8de89RTT202fQAA+Ifi7o2RV7rznwmAAQDYq+bNm1ezevXqZ04++eTjCwoKSnN9ve3atYuR\
I0fG8uXLY+PGjR4AAD6S/v37x0033RRdu3ZtFuutr69fd9111335T3/6U4XpAwDA/xAAAwCQ1ebMmbMtlUq9fOSRR56Ul5eX83ckt2jRIkaMGBG1tbWxdOlSDwAAH8rxxx8fX/rSl5rN5wQaGxu33HXXXdf99Kc/\
XWn6AADwvwmAAQDIejNnzqzs2bPn64MHDz4plUrl5/p6U6lUHHLIIdGqVatYsGBBZDIZDwEAO5WXlxef/exn4/TTT49UKtUs1pxOp7f//ve//+o3vvGN1z0BAADwfwmAAQBIhEmTJpXvs88+8wYOHHhCKpUqaA5r\
3m+//WLAgAExd+5c3wUG4P8oKyuL6667LoYNG9Zs1pxOp7f/8Y9/vOmqq676qycAAAB2TgAMAEBiTJw4cc3BBx+85MADDzwulUrlNYc1t2/fPoYOHRqLFi2KLVu2eAgAiIiIffbZJ66//vro2bNns1lzJpNpnDBh\
wm1f/OIXn/cEAADAexMAAwCQKI8++ujy/fff/42DDjrohOZwHXRERHFxcRx11FHR2NgYb731locAoJkbPXp0XHHFFVFSUtJs1pxOpxsefvjhr15yySWzPAEAAPD+BMAAACTO+PHjVw0cOHDpAQcccGxzOQmcSqVi\
wIAB0aVLl3jjjTeiqanJgwDQzBQVFcWll14aJ554YrP53m/EP07+Pv7447dffPHFMz0FAADwwQTAAAAk0iOPPLLs0EMPXbb//vs3mxA4IqJHjx4xZMiQePPNN2Pr1q0eBIBmonv37vEv//IvccABBzSrdWcymaYn\
nnji9s997nPPeAoAAODDEQADAJBYDz/88NJjjjlmY+/evY+KiGZzFKq0tDSGDx8eq1evjvXr13sQAHLcwIED45prrol27do1t6VnZsyY8YOzzjprqqcAAAA+PAEwAACJdv/99795zDHHVO6zzz5HRDMKgVu0aBGH\
HXZYtGzZMhYuXBjpdNrDAJBjCgoK4pxzzonzzz8/WrRo0dyWn37uuefuOuWUUyZ4EgAA4KMRAAMAkHi///3v5w8bNmxF3759j2lO10GnUqno27dvDB06NBYvXhxbtmzxMADkiJ49e8YNN9wQgwcPblbf+434x7XP\
U6ZM+fbpp58+2ZMAAAAfnQAYAICc8OCDDy4ZNmzYin79+jWrEDgionXr1nHEEUdEfX19LF261MMAkGCpVCpOOOGEuOKKK6JNmzbNbv07wt9vnXPOOX/xNAAAwMcjAAYAIGc89NBDS4YNG7a8X79+xza3EDg/Pz8O\
Pvjg6NWrV8yfPz8aGho8EAAJU1JSEpdffnmccMIJkZ+f3+zWn8lkGp944olvffazn53maQAAgI9PAAwAQE556KGHlo4cOXJdnz59RqWa252ZEdG1a9cYNmxYLFu2LCorKz0QAAnRt2/fuO6662K//fZrluvPZDLp\
p59++rvnnHPO054GAAD4ZATAAADknD/96U+LDj300KX7779/s7sOOiKiuLg4jjzyyCgpKYk333wz0um0hwIgSxUUFMRnP/vZuPDCC6OkpKRZ9iCdTjc88sgjt5x//vnTPREAAPDJCYABAMhJDz/88NId3wQelUql\
mt09mqlUKvr06RMHH3xwLFy4MLZt2+ahAMgynTt3jrFjx8bQoUOjGV5aERH/CH+feOKJ2y+88MLnPBEAALBrCIABAMhZDz300JIePXq8NmjQoGPz8vJaNMcetG3bNkaNGhVNTU2xZMkSDwVAFkilUjF69Oi48sor\
o0OHDs22D01NTdt++9vf/stll132oqcCAAB2HQEwAAA5bdKkSeXdu3efM3jw4GYbAufn58eAAQOiV69esWDBgti+fbsHA2Avad26dVx66aVx/PHHR35+frPtQ2NjY/WvfvWrf7nuuute81QAAMCuJQAGACDnTZ48\
eW1jY+OMI4444uiCgoKS5tqHrl27xqhRo2Lbtm2xcuVKDwbAHpRKpWLUqFExduzY6NWrV7PuRX19/fo77rjjK9/61rcWejIAAGDXEwADANAsPP/881UbNmx45rjjjjuqsLCwrLn2obCwMAYNGhT77bdfLF68OGpr\
az0cALtZ+/bt44orrogTTzwxCgub9/uU2tralTfffPPVP/nJT1Z7MgAAYPcQAAMA0Gz87W9/27p27doZJ5xwwsjCwsK2zbkXnTp1ipEjR0Z1dbXTwAC70ciRI+Pqq6+OHj16NPte1NTULL/hhhuu/e1vf7vOkwEA\
ALuPABgAgGbltdde2zpv3rynTznllKFFRUWdmnMvCgsL49BDD4399tsvFi1a5DQwwC709qnfk08+udmf+o2I2Lx587yLL774unHjxm30dAAAwO71fgFwat9zYsTOftC4LmLjq610DwCAxOrVq1fhs88++69du3Y9\
QTciGhoaYurUqTF58uRobGzUEICPqaCgIE499dQYPXq04HeH8vLyp4499tjvrly5skE3AABg9+swrDYKuuz8ZwJgAAByWuvWrfNeeumlm/fdd9+zdeMfVq9eHffff38sWbJEMwA+ov322y8uuugi1z2/w8KFC38/\
fPjwnzY0NGR0AwAA9gwBMAAAzd7zzz9/8aGHHnp1RKR0IyKTycTMmTPjz3/+c9TV1WkIwAcoKSmJ8847L0aMGBGplL9Kdki//PLL9xx77LEPagUAAOxZ7xcA+wYwAADNwn333Tfn+OOP39yrV6/DQwgcqVQqevfu\
HcOHD49169ZFRUWFhwTgPRxyyCExduzY6N+/v/B3h0wm0/jMM8/828knnzxONwAAYM97v28AC4ABAGg2fve7370xePDgJf369Ts6lUrl60hEcXFxjBgxInr06BFLly6N2tpaTQHYoUOHDvGFL3whzjzzzCguLtaQ\
HZqammoeeOCBWz73uc9N1w0AANg7BMAAALDDww8/vKygoOC54cOHH1FQUFCqI//QrVu3OO6446K0tDQWL14cTU1NmgI0Wy1btoxzzjknLr300ujevbuGvENtbe2K22677arbbrvtDd0AAIC9RwAMAADv8Oyzz25a\
vHjx0yeddNKQoqKiTjryD3l5edGnT58YOXJkbN26NVatWqUpQLNz+OGHx1e+8pUYMGBA5OXlacg7VFVV/e3CCy+8/oEHHvDdAAAA2MsEwAAA8C7z58+vefbZZ58+44wz+hcXF/fSkf/RsmXLGDJkSOyzzz6xdOnS\
qKmp0RQg53Xs2DG++MUvximnnBItW7bUkHdZt27dMyeffPI3Xn755W26AQAAe9/7BcCpfc+JETv7QeO6iI2vttI9AAByWmFhYer555//0sEHH3y5bvxfTU1N8fzzz8f48eOjurpaQ4Cc07p16zjzzDPjyCOPdOJ3\
5zJ///vff3rMMcfc39DQkNEOAADIDh2G1UZBl53/TAAMAAARMWnSpM8cc8wxt6RSKdfg7ERNTU1MmTIlpk2bFg0NDRoCJF5hYWGccsopcdJJJ0VRUZGG7EQ6na6fOnXqd88555y/6AYAAGSX9wuAXQENAAAR8Yc/\
/GHhfvvt98aAAQOOysvLkwS8S2FhYQwYMCCGDh0amzZtinXr1mkKkFiDBw+Oq666KoYOHRoFBQUashONjY1Vv//972/5whe+MEs3AAAg+/gGMAAAfAgTJkxYXV1dPf3II4/8VGFhYTsd+b9KS0vjsMMOi/79+8ea\
NWti8+bNmgIkRu/evePyyy+PU045JUpLSzXkPWzdunXxLbfccs33vve9hboBAADZyTeAAQDgI+jTp0+LJ5988us9evQ4TTfe3/z58+ORRx6JlStXagaQtXr16hXnnHNODBgwQDM+wKpVq5444YQTfrBy5Ur3/QMA\
QBbzDWAAAPgYnnnmmfOHDx9+fSqVytON95bJZGL27Nkxbty4qKio0BAga3Tu3DnOOuusGDp0aKRSKQ15/z/Lm2bNmvXDk08++THdAACA7OcbwAAA8DH85je/eX3//fd//cADDzzSd4HfWyqViu7du8cxxxwT7dq1\
i2XLlkV9fb3GAHtN27Zt49xzz42LL744evToIfz9AI2NjdUPPvjgLZ/97Gf/ohsAAJAMvgEMAAAf0/jx41dFxPOHHXbYiMLCwjIdeW95eXnRu3fvOOqoo6KgoCBWrlwZjY2NGgPsMcXFxXHKKafEl770pejbt2/k\
5bnA4YPU1tau+MEPfnD9LbfcMk83AAAgQf/94xvAAADwyQwePLjVo48++s1u3bqdpBsfTn19fTzzzDMxderU2LZtm4YAu01ZWVmceuqpceSRR0ZRkQsbPqyVK1c+/ulPf/pHixcvdm0DAAAkjG8AAwDALvLkk0+e\
deSRR96USqVcl/MhCYKB3eXtE7/HHnus4PcjyGQyDbNmzfoP3/sFAIDk8g1gAADYRX7/+98v6NGjx2uHHHLIyPz8fL8x+SEUFBREv3794qijjoq8vLxYtWqVq6GBT6Rly5ZxwgknxBVXXBEHHXRQFBQUaMqH1NDQ\
sOG3v/3t1z7/+c8/oxsAAJBcroAGAIBd7Lzzzut4991339m2bdvBuvHR1NTUxLPPPhvTpk2LLVu2aAjwoZWVlcXxxx8fxxxzTBQXF2vIR1RVVfW3a6+99vZHHnlkg24AAECyuQIaAAB2g06dOhVMmzZtbN++fT8X\
ESkd+WgaGhri+eefjyeffDI2bJBFAO/7522cdNJJccQRR0RhodvKPobMokWL/nTsscf+pLKyskk7AAAg+QTAAACwG/3hD38Ydfrpp99WUFDQRjc+unQ6Ha+++mpMnTo1Vq5cqSHAP/Xq1StOOeWUGDp0aOTl5WnI\
x9DY2Fg1YcKEOy666KKZugEAALlDAAwAALvZaaed1vbee+/9docOHUbqxse3fPnymDZtWrz88suRTqc1BJqhvLy8OOyww+L444+P3r17a8gnsHHjxue//OUvf3fSpElVugEAALlFAAwAAHtAYWFh6qmnnjpv+PDh\
16RSKXeUfgIbNmyIGTNmxHPPPRc1NTUaAs1AcXFxjBo1Ko4++ujo2LGjhnwCmUym4ZVXXvl/J5100kMNDQ0ZHQEAgNzzfgFwftuDoufOfpDeFlFb7p0VAAB8WOl0On7zm9+8Xlpa+uLgwYM/VVhYWKYrH09xcXEM\
GDAgjj322GjTpk2sXbs2amtrNQZyUIcOHeKMM86ISy+9NAYOHBjFxcWa8gnU1tau+slPfnLjxRdf/IybFAAAIHcVd2+MvNKd/8wJYAAA2A1OPPHENvfdd9+tnTp1Olo3PrnGxsb429/+Fs8++2wsWrRIQyAH9OvX\
L44++ugYNmxYFBQUaMguUFFR8cwXv/jFf5s+ffoW3QAAgNzmCmgAANhLHn744RNGjx799YKCgta6sWusX78+Zs6cGc8//3xUV1drCCRIaWlpHHnkkXHUUUdF586dNWQXaWxs3DJ16tS7PvvZz/5FNwAAoHkQAAMA\
wF50ySWXdP3+97//rXbt2g3VjV2nsbExXnvttXjuuedi/vz5GgJZbMCAATFq1KgYPHiw0767WFVV1atf//rXv/e73/1urW4AAEDzIQAGAIC9rF27dvlTp0699OCDD740lUrl68iutXz58nj++efj5ZdfjpqaGg2B\
LFBSUhLDhw+PI444Inr37q0hu1gmk2mcN2/efSeeeOJvq6urfewXAACaGQEwAABkia9//ev73Xjjjf9aWlraXzd2vXQ6HW+++WY899xz8dprr0VjY6OmwB5UUFAQgwcPjlGjRsUBBxwQeXl5mrIbVFdXL/zP//zP\
f/3BD36wRDcAAKB5EgADAEAWOfjgg1v9+c9/vrZ3795jIiKlI7tHZWVlvPjii/HCCy/EunXrNAR2o65du8bIkSPj8MMPj7Zt22rI7pNZunTpn88888z/t3jx4nrtAACA5ksADAAAWejuu+8eePHFF9/WqlUrd6Pu\
ZuXl5fHqq6/GSy+9FOvXr9cQ2AU6d+4cI0aMiGHDhkW3bt00ZDerqalZ9tvf/vbOm266aa5uAAAAAmAAAMhS/fr1K3r44Ycv79+//4WpVMpdqXvA8uXL46WXXoqXX345qqurNQQ+grKyshg+fHiMGDHCd333kEwm\
k164cOEfzj777F8sXbp0u44AAAARAmAAAMh6P/3pT4d97nOf+2bLli176Mae0dDQEHPnzo2//vWvMXfu3Ni+Xa4CO9OyZcsYNGhQDBs2LA455JAoKCjQlD2ktrZ21R//+Mc7rr322r/rBgAA8E4CYAAASIA+ffq0\
ePTRR69wGnjPS6fTsXTp0nj11VedDIaIaNu2bQwbNiyGDRsWffr0ibw8fyTtSZlMpuG11177+ZlnnvmnioqKRh0BAADeTQAMAAAJ8uMf//jQCy644JutWrXaRzf2vLdPBs+ePTvmzp0bdXV1mkKzUFZWFoMHD45h\
w4ZF//79Iz8/X1P2gpqammX333//nTfccINv/QIAAO9JAAwAAAnTrl27/HHjxp37qU996qq8vDwb870kk8nEihUrYu7cuTFnzpxYsWJFZDIZjSEnpFKp6Nu3bwwbNiwGDRoUHTt21JS9qKmpqfbVV1/92ZgxY/5c\
WVnZpCMAAMD7EQADAEBCffnLX+5x++23f7V9+/aH68bet2XLlnjjjTdizpw5MW/evKivr9cUEqVly5Zx8MEHx6BBg+KQQw6J0tJSTckCGzdufPG73/3uv//iF79YoxsAAMCHIQAGAIAEKywsTE2cOPGMkSNHXlNQ\
UNBaR7JDXV1dvPnmm/HGG2/EG2+8EevXr9cUslKXLl3ioIMOioMOOigOOOCAKCoq0pQs0djYuGXmzJk/PvPMMyc2NDS4XgAAAPjQBMAAAJADjjzyyNY/+9nPrujbt++5EZGnI9mluro6Fi5cGPPnz4958+ZFZWWl\
prBXtGvXLg455JAYMGBA9O/fP1q39nsjWSj91ltv/fmqq676xaxZs6q1AwAA+KgEwAAAkEN++ctfjhgzZsyNrVq16q0b2SmdTsfKlStj0aJFsXDhwli8eHFs27ZNY9gtSkpKol+/ftG/f//Yf//9o1evXpGX53dE\
slVNTc3yRx999EdXXnnlK7oBAAB8XAJgAADIMd26dSt8+OGHPzd48ODL8vPzbdyzXCaTiTVr1sTChQtj0aJFsWjRotiyZYvG8LGUlZVF//79/xn6du/ePVKplMZkuaampprXXnvtV2PGjHmgoqKiUUcAAIBPQgAM\
AAA56rjjjiv7r//6r8tdC508mzdvjuXLl8eKFSti+fLlsXjx4qipqdEY/pfi4uLo169f9O7dO/bZZ5/Yd999o6ysTGMSJJPJpJcsWfLn66677pfTp0/3mx8AAMAuIQAGAIAc99Of/nTIueeee3NpaWlf3UimxsbG\
WLlyZSxdujSWLVsWy5cvj3Xr1kUmk9GcZiKVSkWXLl1in332iT59+kSfPn2iV69eUVBQoDkJtXXr1sUPPvjgj6699tq/6wYAALArCYABAKAZaNeuXf64cePOGTp06BUFBQWtdST56uvrY+XKlf88KbxixYpYu3Zt\
pNNpzUm4vLy86Nq1a+yzzz7//KdXr17RsmVLzckBjY2NW/7617/+4pxzznm0srKySUcAAIBdTQAMAADNyIknntjmnnvuuXzfffcdk0qlHB3MMdu3b481a9bEmjVrYu3atbF27dooLy+PDRs2CIazUF5eXnTs2DG6\
desWXbt2jW7dukW3bt2iR48eUVhYqEE5JpPJNC5ZsuRR1z0DAAC7mwAYAACaoa9+9av7Xnfdddd16NDhCN3IfY2Njf8MhNetWxfr1q2LioqKWLduXWzbtk2DdrPS0tLo3LnzP//p0qVLdO3aNbp27eoK52Ziw4YN\
M//rv/7rxz/60Y+W6wYAALC7CYABAKAZ++UvfznirLPOuq64uNj3gZupmpqaWL9+/T//qaioiMrKyqisrIxNmzZFY2OjJn2AgoKCaN++fbRr1y7at28fHTt2jC5dukSnTp2ic+fOUVxcrEnN1NatW98aP378PVdc\
ccXLugEAAOwpAmAAAGjm2rVrl//ggw+eOWLEiCsLCwvb6gjvtHnz5n+GwZs2bYrKysqorq6OLVu2xJYtW6K6ujqqq6sjk8nk3NpTqVS0bt06WrduHWVlZdGmTZsoLS39X2Fvu3btok2bNh4U/peGhobKl1566efn\
nHPO+OrqavevAwAAe5QAGAAAiIiIoUOHFt97770XHHjggRfk5+c7ssiHlk6n/xkEV1dXR01Nzfv+k8lkora2NtLpdNTX10dTU1PU1dXt0u8U5+XlRcuWLSM/Pz+KiooiLy8vWrVqFalUKoqLi3f6T0lJSbRq1eqf\
gW9paWnk5eUZMB9aU1NTzYIFC/745S9/+Y+zZ8+u0REAAGBvEAADAAD/y2mnndb2rrvuurRPnz5n5+XlFeoIe9LbgfDbtm/f/r7XUBcUFESLFi3++b/fDnxhT8pkMg1LliwZd8stt/xq0qRJVToCAADsTQJgAABg\
p0477bS2d95554X777//5wTBAP9XJpNpWLhw4QO33nrrHwS/AABAtni/ADi/7UHRc2c/SG+LqC33/gcAAHLZokWL6u69995X0un0swcddFCnkpKS3roC8A8VFRUz/7//7/+77aKLLpq6aNGiOh0BAACyRXH3xsgr\
3fnPBMAAAEDMnDmz8u67736qqalpWr9+/Ypbt27dN5VKpXQGaG4ymUx6zZo1U+65555/Peeccx6cOXNmpa4AAADZRgAMAAB8KDNnzqz88Y9//Gw6nZ4uCAaak7eD37vvvvtfzz///McEvwAAQDYTAAMAAB+JIBho\
LgS/AABAEgmAAQCAj+XtILisrOyFvn37diwuLu4VEYJgIBdkKioqnrv33nu/PWbMmEcEvwAAQJK8XwCc2vecGLGzHzSui9j4aivdAwAA/unqq6/u8ZWvfOX8Pn36nJWXl9dCR4CkSafT9UuXLh3/X//1Xw/84he/\
WKMjAABAEnUYVhsFXXb+MwEwAADwkZ1xxhntb7/99rMPPPDA8/Pz81vrCJDtmpqaqhcsWPDgd77znUcmTpzotC8AAJBoAmAAAGC3GD58eMkPf/jDzwwePPjioqKijjoCZJv6+voNr7322u9vvPHGx2fPnl2jIwAA\
QC4QAAMAALvV0KFDi++5556zDjnkkPOKioq66giwt9XV1a19/fXXH7z++uvHC34BAIBcIwAGAAD2iFatWuXdc889w0455ZTzO3bseJSOAHtYZsOGDbOmTJny4PXXX/9qbW1tWksAAIBcJAAGAAD2uH/913/tf/75\
55/dq1ev0/Ly8lroCLC7pNPp+pUrV05+4IEHHvnOd76zSEcAAIBcJwAGAAD2mjPOOKP97bfffvYBBxzw2YKCgjY6AuwqjY2NVW+++eafv/e97z06YcKETToCAAA0FwJgAABgrxs+fHjJ97///dGDBg0aU1paur+O\
AB9XdXX1wtdee+3Rr371q1Nfe+21Wh0BAACaGwEwAACQVb761a/ue8EFF3y6b9++ZxUUFLTWEeCDNDY2bnnrrbfG/+EPf5j4ox/9aLmOAAAAzZkAGAAAyEpDhw4t/sEPfnDy4MGDz27dunV/HQHerbq6+s2XX375\
weuuu+7ppUuXbtcRAAAAATAAAJDlCgsLU3ffffeQ0aNHn9G1a9fj8vLyinQFmq90Ol1XXl4+bcqUKROuvfbav+sIAADA/yYABgAAEqNPnz4t/v3f/33UyJEjz2rfvv2nIiKlK9AsZDZt2vTXF1544bGvfe1rzznt\
CwAA8N4EwAAAQCJddNFFXa6++uqTDzzwwLNbtmzZTUcg99TV1a1ZsGDBuJ/+9KdP3n///et0BAAA4IMJgAEAgETr1q1b4d13333k4YcffmqHDh2OyMvLK9QVSK50Ot2wcePGWbNmzZp8/fXXz6qoqGjUFQAAgA9P\
AAwAAOSMo48+uvWtt956/CGHHHJKu3btBkdEnq5AIqQrKytfmzdv3uQ777xz+owZM6q1BAAA4OMRAAMAADnpuOOOK/vGN75x/CGHHHJa27ZtB4bvBUO2yVRVVc2dN2/epO9///vTpk+fvkVLAAAAPjkBMAAAkPNu\
u+22vmedddZJffr0Oa5Vq1a9dQT2ntra2uXLly+f/uijjz51xx13vKUjAAAAu5YAGAAAaFa+9KUvdbv44ouP7t+//wlOBsMekamqqpq7cOHCv/z+97+fcd9995VrCQAAwO4jAAYAAJqtSy65pOtll112jDAYdrl0\
VVXVvIULF/7lV7/61bO/+93v1moJAADAniEABgAAiIirr766x/nnnz9q//33P7JNmzZDUqlUga7Ah5fJZBoqKyv/vnjx4uf+9Kc/zbr33ntX6woAAMCeJwAGAAB4l379+hV97WtfGzRy5MhRPXv2PLaoqKizrsD/\
VV9fv37VqlXPvPDCC8/9+7//+5zFixfX6woAAMDeJQAGAAB4H61bt8678847Bx599NFHde/efURpaen+4apomq/M1q1bF69Zs+bF5557btY3v/nNOdXV1WltAQAAyB4CYAAAgI9g8ODBrcaOHXvI8OHDD+vevfvw\
1q1bHxACYXJXprq6+s01a9a88sorr7z8k5/8ZN5rr71Wqy0AAADZSwAMAADwCVx//fX7nHHGGYf169dvePv27Yfm5+e31hWSrLGxsXrjxo2vvvXWWy+PHz/+lR//+McrdQUAACA5BMAAAAC70Je//OUe55xzzvA+\
ffoM7tix45CioqKuukI2q6+vX7t27doXFy9ePGfixImv3Xvvvat1BQAAILkEwAAAALvRl7/85R6f+cxnBvfr129Qly5dDm/ZsqVAmL2qrq5u7bp16wS+AAAAOUoADAAAsIe0atUq75prrtnn2GOPPXi//fY7uH37\
9oeUlpb2TaVS+brDbpKuqalZtnHjxnlvvfXW3GeffXbef/3Xfy2vra1Naw0AAEBuEgADAADsRQceeGDLq6+++oAhQ4Yc3LNnz4Pbtm17sGuj+biampqqq6qqXi8vL583Z86ceb/85S/nvfjii1t1BgAAoPkQAAMA\
AGSZoUOHFn/xi1/cf9CgQQf26NHjwHbt2h3YqlWr3qlUKk932CFdU1OzvLKycsHq1asXzJkzZ8Gf//znJTNmzKjWGgAAgOZNAAwAAJAAxx13XNkFF1xw4MEHH3xA165dDywtLd23pKRkn1QqVag7uS2TyTRs27Zt\
RXV19dJ169YtfOONNxZOmDBh4YQJEzbpDgAAAO8mAAYAAEiw8847r+OJJ57Yp3///vt16dKlT5s2bfZr3bp1v/z8/GLdSZampqaa6urqxZs3b16ybt26pQsXLlzy9NNPL33ooYc26A4AAAAflgAYAAAgx7Rr1y7/\
kksu6TFkyJCe++67b89OnTr1Kisr61VcXNyzZcuW3VKpVL4u7R2ZTKaprq6uvKamZtWWLVtWVlRUrFy6dOnK2bNnr7r//vvXVFZWNukSAAAAn4QAGAAAoBnp1KlTwec+97luQ4cO7bnPPvv0aNeuXafWrVt3Li4u\
7tqyZcvORUVFnfLy8lro1MeTTqe319fXr6+rq6uoqalZW11dvb6ysnL9ihUrVr/66qurHnzwwbUVFRWNOgUAAMDuIgAGAADgfznjjDPaH3bYYZ369OnTuUuXLp3Kysral5SUtC0uLu5YVFTUrqioqG2LFi065Ofn\
lzaXnjQ1NW3dvn37xvr6+qr6+vrKmpqaDdu2bavasmXLpnXr1lUsXbp0/Ysvvrh+4sSJlZ4gAAAA9iYBMAAAAB9Lr169CkeNGtXuoIMOatexY8ey9u3bl7Zp06Z1SUlJWXFxcetWrVq1btGiRVlRUVHrwsLC1hGR\
X1hYWBoR+QUFBSV5eXkFeXl5u/0/LtPpdG06nW5sbGzcFhFNDQ0NW3f83+r6+vrq7du3b6mtra2uqamp3rZtW/XmzZurN23aVL1hw4YtCxYsqJo1a1bl0qVLt5s4AAAASSAABgAAYK/q169fUffu3Vvss88+xSUl\
JQVv//8LCwtT3bp1+8BTxuXl5VsbGhoyb//vbdu2Na5YsaJmzZo12xcvXlyvwwAAADQn7xcAF2gPAAAAu9vixYvrdwS11boBAAAAu0+eFgAAAAAAAADkBgEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4Q\
AAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4QAAMAAAAAAADkCAEwAAAAAAAAQI4o0AIAAAAAAACA5GhoLIyC\
xoaIiEilIpNXGE1v/0wADAAAAAAAAJAghQUN/0x6MxGppvT/5L6ugAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAA\
AADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwh\
AAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAA\
AAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADI\
EQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYA\
AAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAA\
gBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJg\
AAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAAYAAAAAAADIEQJgAAAAAAAAgBwhAIb/v5272ZHiusM4/FZ1NUkz9sQwOF4EyZJtpJCwysa5jSy4n1xPEqRIuQFvvfGS\
gIwBOzGRQAQERnx0d1UW0cgWGvKxsMGvnmfVdc7/1OJsf+oCAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAA\
gBICMAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAo\
IQADAAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBIC\
MAAAAAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQAD\
AAAAAAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAA\
AAAAAEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAA\
AAAAlBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAA\
AEAJARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAA\
lBCAAQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJ\
ARgAAAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCA\
AQAAAAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgA\
AAAAAACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAA\
AAAAAEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAA\
AACghAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAA\
AEoIwAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACg\
hAAMAAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoIQADAAAAAAAAlBCAAQAAAAAAAEoI\
wAAAAAAAAAAlBGAAAAAAAACAEgIwAAAAAAAAQAkBGAAAAAAAAKCEAAwAAAAAAABQQgAGAAAAAAAAKCEAAwAAAAAAAJQQgAEAAAAAAABKCMAAAAAAAAAAJQRgAAAAAAAAgBICMAAAAAAAAEAJARgAAAAAAACghAAM\
AAAAAAAAUEIABgAAAAAAACghAAMAAAAAAACUEIABAAAAAAAASgjAAAAAAAAAACUEYAAAAAAAAIASAjAAAAAAAABACQEYAAAAAAAAoIQADAAAAAAAAFBCAAYAAAAAAAAoMY3JP//9K8My551lzpAk293a7QAAAAAA\
AAD8iIw3r+SL7TpPxuSt4/ibJJuz20QDBgAAAAAAAHhzrJPp6NvHYcyyjLl7dJTPbl/Jp6sPLufSsM+5ec7q5YOrF0OeP/SVaAAAAAAAAIA3weH7u6zfm79dWDIMSw6225w785vsx3XyzasOby5ssz69c4sAAAAA\
AAAAr9n69C6bC9sT93a7rKdnORin5Otxynzi1JQcfiwCAwAAAAAAALxO69O7HH68TaaT98cp85R8vbp3Nfszv8q0LHn7xMF1sjk/ZzUPmZ/MmWefhAYAAAAAAAD4oayPdjn7223Gn7x6ZrXPnetX8mBKkpv3cufD\
d/Pufn5FL56SzcVtNheT3dNt8tQlAwAAAAAAAHyv1sm0ySv/9XtsNWZ3I/lHkgzHi7/4XY7WYz5yiwAAAAAAAAA/Ivtcv/3nPEyS1fHa42t5+vNLyX7JoRsCAAAAAAAAePPt1/nbV3/KvePn1Xc371/NYxEYAAAA\
AAAA4M0yTHk2rvNo2WdzvHZqzN9v/SF3vju3evng/at5fPDLPDu1yuGyZHSVAAAAAAAAAK/XOGe4ueSvZ4e8M8xZbVe5ceuPufvy3Oqkw4+v5emDX+fuuTlLhhwsEYIBAAAAAAAAXpclGR8OuXP0TR4cPM/9z/+S\
RyfNDf/1TZezOp/87KdjzizJZkhO7edMy/w/nAUAAAAAAADg/zaMWcZkP8/ZLsmLacr2/MV8+cnvs/tP5/4FmLjAq1ifcioAAAAASUVORK5CYII=";function M(e,t,r){return typeof e=="string"&&!isNaN(
Number(e))&&(e=Number(e)),typeof e=="number"&&e<100?z(e):typeof e=="number"&&e>=100?e:typeof e=="string"&&e.includes("%")?Math.round(t&&t==="X"?parseFloat(e)/100*
r.width:t&&t==="Y"?parseFloat(e)/100*r.height:parseFloat(e)/100*r.width):0}function Ka(e){return e.replace(/[xy]/g,function(t){let r=Math.random()*16|0;return(t===
"x"?r:r&3|8).toString(16)})}function S(e){return typeof e>"u"||e==null?"":e.toString().replace(/&/g,"&amp;").replace(/</g,"&lt;").replace(/>/g,"&gt;").replace(/"/g,
"&quot;").replace(/'/g,"&apos;")}function z(e){return typeof e=="number"&&e>100?e:(typeof e=="string"&&(e=Number(e.replace(/in*/gi,""))),Math.round(T*e))}function N(e){
let t=Number(e)||0;return isNaN(t)?0:Math.round(t*ta)}function Pt(e){return e=e||0,Math.round((e>360?e-360:e)*6e4)}function jn(e){let t=e.toString(16);return t.
length===1?"0"+t:t}function $n(e,t,r){return(jn(e)+jn(t)+jn(r)).toUpperCase()}function X(e,t){let r=(e||"").replace("#","");!Kn.test(r)&&r!==ve.background1&&r!==
ve.background2&&r!==ve.text1&&r!==ve.text2&&r!==ve.accent1&&r!==ve.accent2&&r!==ve.accent3&&r!==ve.accent4&&r!==ve.accent5&&r!==ve.accent6&&(console.warn(`"${r}\
" is not a valid scheme color or hex RGB! "${he}" used instead. Only provide 6-digit RGB or 'pptx.SchemeColor' values!`),r=he);let a=Kn.test(r)?"srgbClr":"schem\
eClr",i='val="'+(Kn.test(r)?r.toUpperCase():r)+'"';return t?`<a:${a} ${i}>${t}</a:${a}>`:`<a:${a} ${i}/>`}function e0(e,t){let r="",a=Object.assign(Object.assign(
{},t),e),i=Math.round(a.size*ta),A=a.color,l=Math.round(a.opacity*1e5);return r+=`<a:glow rad="${i}">`,r+=X(A,`<a:alpha val="${l}"/>`),r+="</a:glow>",r}function be(e){
let t="solid",r="",a="",i="";return e&&(typeof e=="string"?r=e:(e.type&&(t=e.type),e.color&&(r=e.color),e.alpha&&(a+=`<a:alpha val="${Math.round((100-e.alpha)*1e3)}\
"/>`),e.transparency&&(a+=`<a:alpha val="${Math.round((100-e.transparency)*1e3)}"/>`)),t==="solid"?i+=`<a:solidFill>${X(r,a)}</a:solidFill>`:i+=""),i}function $e(e){
return e._rels.length+e._relsChart.length+e._relsMedia.length+1}function ho(e){if(!(!e||typeof e!="object"))return e.type!=="outer"&&e.type!=="inner"&&e.type!==
"none"&&(console.warn("Warning: shadow.type options are `outer`, `inner` or `none`."),e.type="outer"),e.angle&&((isNaN(Number(e.angle))||e.angle<0||e.angle>359)&&
(console.warn("Warning: shadow.angle can only be 0-359"),e.angle=270),e.angle=Math.round(Number(e.angle))),e.opacity&&((isNaN(Number(e.opacity))||e.opacity<0||e.
opacity>1)&&(console.warn("Warning: shadow.opacity can only be 0-1"),e.opacity=.75),e.opacity=Number(e.opacity)),e.color&&e.color.startsWith("#")&&(console.warn(
'Warning: shadow.color should not include hash (#) character, , e.g. "FF0000"'),e.color=e.color.replace("#","")),e}function t0(e,t,r){var a,i;let A=2.3+(!((a=e.
options)===null||a===void 0)&&a.autoPageCharWeight?e.options.autoPageCharWeight:0),l=Math.floor(t/ta*T)/((!((i=e.options)===null||i===void 0)&&i.fontSize?e.options.
fontSize:De)/A),s=[],c=[],n=[],o=[];e.text&&e.text.toString().trim().length===0?c.push({_type:F.tablecell,text:" "}):typeof e.text=="number"||typeof e.text=="st\
ring"?c.push({_type:F.tablecell,text:(e.text||"").toString().trim()}):Array.isArray(e.text)&&(c=e.text);let f=[];return c.forEach(d=>{var u;typeof d.text=="stri\
ng"&&(d.text.split(`
`).length>1?d.text.split(`
`).forEach(h=>{f.push({_type:F.tablecell,text:h,options:Object.assign(Object.assign({},d.options),{breakLine:!0})})}):f.push({_type:F.tablecell,text:d.text.trim(),
options:d.options}),!((u=d.options)===null||u===void 0)&&u.breakLine&&(n.push(f),f=[])),f.length>0&&(n.push(f),f=[])}),n.forEach(d=>{d.forEach(u=>{let h=[],b=String(
u.text).split(" ");b.forEach((m,v)=>{let y=Object.assign({},u.options);y?.breakLine&&(y.breakLine=v+1===b.length),h.push({_type:F.tablecell,text:m+(v+1<b.length?
" ":""),options:y})}),o.push(h)})}),o.forEach(d=>{let u=[],h="";d.forEach(p=>{h.length+p.text.length>l&&(s.push(u),u=[],h=""),u.push(p),h+=p.text.toString()}),u.
length>0&&s.push(u)}),s}function Qc(e=[],t={},r,a){let i=ea,A=T*1,l=T*1,s=0,c=0,n=[],o=M(t.x,"X",r),f=M(t.y,"Y",r),d=M(t.w,"X",r),u=M(t.h,"Y",r),h=d;function p(){
let m=0;n.length===0&&(m=f||z(i[0])),n.length>0&&(m=z(t.autoPageSlideStartY||t.newSlideStartY||i[0])),l=(u||r.height)-m-z(i[2]),n.length>1&&(typeof t.autoPageSlideStartY==
"number"?l=(u||r.height)-z(t.autoPageSlideStartY+i[2]):typeof t.newSlideStartY=="number"?l=(u||r.height)-z(t.newSlideStartY+i[2]):f&&(l=(u||r.height)-z((f/T<i[0]?
f/T:i[0])+i[2]),l<u&&(l=u)))}if(t.verbose&&(console.log("[[VERBOSE MODE]]"),console.log("|-- TABLE PROPS -------------------------------------------------------\
-|"),console.log(`| presLayout.width ................................ = ${(r.width/T).toFixed(1)}`),console.log(`| presLayout.height ...........................\
.... = ${(r.height/T).toFixed(1)}`),console.log(`| tableProps.x .................................... = ${typeof t.x=="number"?(t.x/T).toFixed(1):t.x}`),console.
log(`| tableProps.y .................................... = ${typeof t.y=="number"?(t.y/T).toFixed(1):t.y}`),console.log(`| tableProps.w ........................\
............ = ${typeof t.w=="number"?(t.w/T).toFixed(1):t.w}`),console.log(`| tableProps.h .................................... = ${typeof t.h=="number"?(t.h/T).
toFixed(1):t.h}`),console.log(`| tableProps.slideMargin .......................... = ${t.slideMargin?String(t.slideMargin):""}`),console.log(`| tableProps.margi\
n ............................... = ${String(t.margin)}`),console.log(`| tableProps.colW ................................. = ${String(t.colW)}`),console.log(`| \
tableProps.autoPageSlideStartY .................. = ${t.autoPageSlideStartY}`),console.log(`| tableProps.autoPageCharWeight ................... = ${t.autoPageCharWeight}`),
console.log("|-- CALCULATIONS -------------------------------------------------------|"),console.log(`| tablePropX ...................................... = ${o/
T}`),console.log(`| tablePropY ...................................... = ${f/T}`),console.log(`| tablePropW ...................................... = ${d/T}`),console.
log(`| tablePropH ...................................... = ${u/T}`),console.log(`| tableCalcW ...................................... = ${h/T}`)),!t.slideMargin&&
t.slideMargin!==0&&(t.slideMargin=ea[0]),a&&typeof a._margin<"u"?Array.isArray(a._margin)?i=a._margin:isNaN(Number(a._margin))||(i=[Number(a._margin),Number(a._margin),
Number(a._margin),Number(a._margin)]):(t.slideMargin||t.slideMargin===0)&&(Array.isArray(t.slideMargin)?i=t.slideMargin:isNaN(t.slideMargin)||(i=[t.slideMargin,
t.slideMargin,t.slideMargin,t.slideMargin])),t.verbose&&console.log(`| arrInchMargins .................................. = [${i.join(", ")}]`),(e[0]||[]).forEach(
v=>{v||(v={_type:F.tablecell});let y=v.options||null;c+=Number(y?.colspan?y.colspan:1)}),t.verbose&&console.log(`| numCols .....................................\
.... = ${c}`),!d&&t.colW&&(h=Array.isArray(t.colW)?t.colW.reduce((m,v)=>m+v)*T:t.colW*c||0,t.verbose&&console.log(`| tableCalcW ................................\
...... = ${h/T}`)),A=h||z((o?o/T:i[1])+i[3]),t.verbose&&console.log(`| emuSlideTabW .................................... = ${(A/T).toFixed(1)}`),!t.colW||!Array.
isArray(t.colW))if(t.colW&&!isNaN(Number(t.colW))){let m=[];(e[0]||[]).forEach(()=>m.push(t.colW)),t.colW=[],m.forEach(y=>{Array.isArray(t.colW)&&t.colW.push(y)})}else{
t.colW=[];for(let m=0;m<c;m++)t.colW.push(A/T/c)}let b={rows:[]};return e.forEach((m,v)=>{let y=[],w=0,g=0,B=[];m.forEach(C=>{var L,U,Y,k;B.push({_type:F.tablecell,
text:[],options:C.options}),C.options.margin&&C.options.margin[0]>=1?(!((L=C.options)===null||L===void 0)&&L.margin&&C.options.margin[0]&&N(C.options.margin[0])>
w?w=N(C.options.margin[0]):t?.margin&&t.margin[0]&&N(t.margin[0])>w&&(w=N(t.margin[0])),!((U=C.options)===null||U===void 0)&&U.margin&&C.options.margin[2]&&N(C.
options.margin[2])>g?g=N(C.options.margin[2]):t?.margin&&t.margin[2]&&N(t.margin[2])>g&&(g=N(t.margin[2]))):(!((Y=C.options)===null||Y===void 0)&&Y.margin&&C.options.
margin[0]&&z(C.options.margin[0])>w?w=z(C.options.margin[0]):t?.margin&&t.margin[0]&&z(t.margin[0])>w&&(w=z(t.margin[0])),!((k=C.options)===null||k===void 0)&&k.
margin&&C.options.margin[2]&&z(C.options.margin[2])>g?g=z(C.options.margin[2]):t?.margin&&t.margin[2]&&z(t.margin[2])>g&&(g=z(t.margin[2])))}),p(),s+=w+g,t.verbose&&
v===0&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/T).toFixed(1)} `),m.forEach((C,L)=>{var U;let Y={_type:F.tablecell,_lines:null,_lineHeight:z(
(!((U=C.options)===null||U===void 0)&&U.fontSize?C.options.fontSize:t.fontSize?t.fontSize:De)*(Hp+(t.autoPageLineWeight?t.autoPageLineWeight:0))/100),text:[],options:C.
options};Y.options.rowspan&&(Y._lineHeight=0),Y.options.autoPageCharWeight=t.autoPageCharWeight?t.autoPageCharWeight:null;let k=t.colW[L];C.options.colspan&&Array.
isArray(t.colW)&&(k=t.colW.filter((I,E)=>E>=L&&E<E+C.options.colspan).reduce((I,E)=>I+E)),Y._lines=t0(C,k),y.push(Y)}),t.verbose&&console.log(`
| SLIDE [${n.length}]: ROW [${v}]: START...`);let D=0,P=0,_=!1;for(;!_;){let C=y[D],L=B[D];y.forEach(k=>{k._lineHeight>=P&&(P=k._lineHeight)}),s+P>l&&(t.verbose&&
(console.log(`
|-----------------------------------------------------------------------|`),console.log(`|-- NEW SLIDE CREATED (currTabH+currLineH > maxH) => ${(s/T).toFixed(2)}\
 + ${(C._lineHeight/T).toFixed(2)} > ${l/T}`),console.log(`|-----------------------------------------------------------------------|

`)),B.length>0&&B.map(I=>I.text.length).reduce((I,E)=>I+E)>0&&b.rows.push(B),n.push(b),b={rows:[]},B=[],m.forEach(I=>B.push({_type:F.tablecell,text:[],options:I.
options})),p(),s+=w+g,t.verbose&&console.log(`| SLIDE [${n.length}]: emuSlideTabH ...... = ${(l/T).toFixed(1)} `),s=0,(t.addHeaderToEach||t.autoPageRepeatHeader)&&
t._arrObjTabHeadRows&&t._arrObjTabHeadRows.forEach(I=>{let E=[],G=0;I.forEach(V=>{E.push(V),V._lineHeight>G&&(G=V._lineHeight)}),b.rows.push(E),s+=G}),L=B[D]);let U=C.
_lines.shift();Array.isArray(L.text)&&(U?L.text=L.text.concat(U):L.text.length===0&&(L.text=L.text.concat({_type:F.tablecell,text:""}))),D===y.length-1&&(s+=P),
D=D<y.length-1?D+1:0,y.map(k=>k._lines.length).reduce((k,I)=>k+I)===0&&(_=!0)}B.length>0&&b.rows.push(B),t.verbose&&console.log(`- SLIDE [${n.length}]: ROW [${v}\
]: ...COMPLETE ...... emuTabCurrH = ${(s/T).toFixed(2)} ( emuSlideTabH = ${(l/T).toFixed(2)} )`)}),n.push(b),t.verbose&&(console.log(`
|================================================|`),console.log(`| FINAL: tableRowSlides.length = ${n.length}`),n.forEach(m=>console.log(m)),console.log(`|====\
============================================|

`)),n}function r0(e,t,r={},a){let i=r||{};i.slideMargin=i.slideMargin||i.slideMargin===0?i.slideMargin:.5;let A=i.w||e.presLayout.width,l=[],s=[],c=[],n=[],o=[],
f=[.5,.5,.5,.5],d=0;if(!document.getElementById(t))throw new Error('tableToSlides: Table ID "'+t+'" does not exist!');a?._margin?(Array.isArray(a._margin)?f=a._margin:
isNaN(a._margin)||(f=[a._margin,a._margin,a._margin,a._margin]),i.slideMargin=f):i?.slideMargin&&(Array.isArray(i.slideMargin)?f=i.slideMargin:isNaN(i.slideMargin)||
(f=[i.slideMargin,i.slideMargin,i.slideMargin,i.slideMargin])),A=(i.w?z(i.w):e.presLayout.width)-z(f[1]+f[3]),i.verbose&&(console.log("[[VERBOSE MODE]]"),console.
log("|-- `tableToSlides` ----------------------------------------------------|"),console.log(`| tableProps.h .................................... = ${i.h}`),console.
log(`| tableProps.w .................................... = ${i.w}`),console.log(`| pptx.presLayout.width ........................... = ${(e.presLayout.width/T).
toFixed(1)}`),console.log(`| pptx.presLayout.height .......................... = ${(e.presLayout.height/T).toFixed(1)}`),console.log(`| emuSlideTabW ...........\
......................... = ${(A/T).toFixed(1)}`));let u=document.querySelectorAll(`#${t} tr:first-child th`);u.length===0&&(u=document.querySelectorAll(`#${t} \
tr:first-child td`)),u.forEach(p=>{let b=p;if(b.getAttribute("colspan"))for(let m=0;m<Number(b.getAttribute("colspan"));m++)o.push(Math.round(b.offsetWidth/Number(
b.getAttribute("colspan"))));else o.push(b.offsetWidth)}),o.forEach(p=>{d+=p}),o.forEach((p,b)=>{let m=Number((Number(A)*(p/d*100)/100/T).toFixed(2)),v=0,y=document.
querySelector(`#${t} thead tr:first-child th:nth-child(${b+1})`);y&&(v=Number(y.getAttribute("data-pptx-min-width")));let w=document.querySelector(`#${t} thead \
tr:first-child th:nth-child(${b+1})`);w&&(v=Number(w.getAttribute("data-pptx-width"))),n.push(v>m?v:m)}),i.verbose&&console.log(`| arrColW .....................\
.................... = [${n.join(", ")}]`),["thead","tbody","tfoot"].forEach(p=>{document.querySelectorAll(`#${t} ${p} tr`).forEach(b=>{let m=b,v=[];switch(Array.
from(m.cells).forEach(y=>{let w=window.getComputedStyle(y).getPropertyValue("color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").
split(","),g=window.getComputedStyle(y).getPropertyValue("background-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");
(window.getComputedStyle(y).getPropertyValue("background-color")==="rgba(0, 0, 0, 0)"||window.getComputedStyle(y).getPropertyValue("transparent"))&&(g=["255","2\
55","255"]);let B={align:null,bold:window.getComputedStyle(y).getPropertyValue("font-weight")==="bold"||Number(window.getComputedStyle(y).getPropertyValue("font\
-weight"))>=500,border:null,color:$n(Number(w[0]),Number(w[1]),Number(w[2])),fill:{color:$n(Number(g[0]),Number(g[1]),Number(g[2]))},fontFace:(window.getComputedStyle(
y).getPropertyValue("font-family")||"").split(",")[0].replace(/"/g,"").replace("inherit","").replace("initial","")||null,fontSize:Number(window.getComputedStyle(
y).getPropertyValue("font-size").replace(/[a-z]/gi,"")),margin:null,colspan:Number(y.getAttribute("colspan"))||null,rowspan:Number(y.getAttribute("rowspan"))||null,
valign:null};if(["left","center","right","start","end"].includes(window.getComputedStyle(y).getPropertyValue("text-align"))){let D=window.getComputedStyle(y).getPropertyValue(
"text-align").replace("start","left").replace("end","right");B.align=D==="center"?"center":D==="left"?"left":D==="right"?"right":null}if(["top","middle","bottom"].
includes(window.getComputedStyle(y).getPropertyValue("vertical-align"))){let D=window.getComputedStyle(y).getPropertyValue("vertical-align");B.valign=D==="top"?
"top":D==="middle"?"middle":D==="bottom"?"bottom":null}window.getComputedStyle(y).getPropertyValue("padding-left")&&(B.margin=[0,0,0,0],["padding-top","padding-\
right","padding-bottom","padding-left"].forEach((P,_)=>{B.margin[_]=Math.round(Number(window.getComputedStyle(y).getPropertyValue(P).replace(/\D/gi,"")))})),(window.
getComputedStyle(y).getPropertyValue("border-top-width")||window.getComputedStyle(y).getPropertyValue("border-right-width")||window.getComputedStyle(y).getPropertyValue(
"border-bottom-width")||window.getComputedStyle(y).getPropertyValue("border-left-width"))&&(B.border=[null,null,null,null],["top","right","bottom","left"].forEach(
(P,_)=>{let C=Math.round(Number(window.getComputedStyle(y).getPropertyValue("border-"+P+"-width").replace("px",""))),L=[];L=window.getComputedStyle(y).getPropertyValue(
"border-"+P+"-color").replace(/\s+/gi,"").replace("rgba(","").replace("rgb(","").replace(")","").split(",");let U=$n(Number(L[0]),Number(L[1]),Number(L[2]));B.border[_]=
{pt:C,color:U}})),v.push({_type:F.tablecell,text:y.innerText,options:B})}),p){case"thead":l.push(v);break;case"tbody":s.push(v);break;case"tfoot":c.push(v);break;default:
console.log(`table parsing: unexpected table part: ${p}`);break}})}),i._arrObjTabHeadRows=l||null,i.colW=n,Qc([...l,...s,...c],i,e.presLayout,a).forEach((p,b)=>{
let m=e.addSlide({masterName:i.masterSlideName||null});b===0&&(i.y=i.y||f[0]),b>0&&(i.y=i.autoPageSlideStartY||i.newSlideStartY||f[0]),i.verbose&&console.log(`|\
 opts.autoPageSlideStartY: ${i.autoPageSlideStartY} / arrInchMargins[0]: ${f[0]} => opts.y = ${i.y}`),m.addTable(p.rows,{x:i.x||f[3],y:i.y,w:Number(A)/T,colW:n,
autoPage:!1}),i.addImage&&(i.addImage.options=i.addImage.options||{},!i.addImage.image||!i.addImage.image.path&&!i.addImage.image.data?console.warn("Warning: ta\
bleToSlides.addImage requires either `path` or `data`"):m.addImage({path:i.addImage.image.path,data:i.addImage.image.data,x:i.addImage.options.x,y:i.addImage.options.
y,w:i.addImage.options.w,h:i.addImage.options.h})),i.addShape&&m.addShape(i.addShape.shapeName,i.addShape.options||{}),i.addTable&&m.addTable(i.addTable.rows,i.
addTable.options||{}),i.addText&&m.addText(i.addText.text,i.addText.options||{})})}var a0=0;function i0(e,t){e.bkgd&&(t.bkgd=e.bkgd),e.objects&&Array.isArray(e.
objects)&&e.objects.length>0&&e.objects.forEach((r,a)=>{let i=Object.keys(r)[0],A=t;ft[i]&&i==="chart"?qc(A,r[i].type,r[i].data,r[i].opts):ft[i]&&i==="image"?Vc(
A,r[i]):ft[i]&&i==="line"?co(A,dt.LINE,r[i]):ft[i]&&i==="rect"?co(A,dt.RECTANGLE,r[i]):ft[i]&&i==="text"?ei(A,[{text:r[i].text}],r[i].options,!1):ft[i]&&i==="pl\
aceholder"&&(r[i].options.placeholder=r[i].options.name,delete r[i].options.name,r[i].options._placeholderType=r[i].options.type,delete r[i].options.type,r[i].options.
_placeholderIdx=100+a,ei(A,[{text:r[i].text}],r[i].options,!0))}),e.slideNumber&&typeof e.slideNumber=="object"&&(t._slideNumberProps=e.slideNumber)}function qc(e,t,r,a){
var i;function A(f){!f||f.style==="none"||(f.size!==void 0&&(isNaN(Number(f.size))||f.size<=0)&&(console.warn("Warning: chart.gridLine.size must be greater than\
 0."),delete f.size),f.style&&!["solid","dash","dot"].includes(f.style)&&(console.warn("Warning: chart.gridLine.style options: `solid`, `dash`, `dot`."),delete f.
style),f.cap&&!["flat","square","round"].includes(f.cap)&&(console.warn("Warning: chart.gridLine.cap options: `flat`, `square`, `round`."),delete f.cap))}let l=++a0,
s={_type:null,text:null,options:null,chartRid:null},c=null,n=[];Array.isArray(t)?(t.forEach(f=>{n=n.concat(f.data)}),c=r||a):(n=r,c=a),n.forEach((f,d)=>{f._dataIndex=
d,f.labels!==void 0&&!Array.isArray(f.labels[0])&&(f.labels=[f.labels])});let o=c&&typeof c=="object"?c:{};if(o._type=t,o.x=typeof o.x<"u"&&o.x!=null&&!isNaN(Number(
o.x))?o.x:1,o.y=typeof o.y<"u"&&o.y!=null&&!isNaN(Number(o.y))?o.y:1,o.w=o.w||"50%",o.h=o.h||"50%",o.objectName=o.objectName?S(o.objectName):`Chart ${e._slideObjects.
filter(f=>f._type===F.chart).length}`,["bar","col"].includes(o.barDir||"")||(o.barDir="col"),o._type===x.AREA&&(["stacked","standard","percentStacked"].includes(
o.barGrouping||"")||(o.barGrouping="standard")),o._type===x.BAR&&(["clustered","stacked","percentStacked"].includes(o.barGrouping||"")||(o.barGrouping="clustere\
d")),o._type===x.BAR3D&&(["clustered","stacked","standard","percentStacked"].includes(o.barGrouping||"")||(o.barGrouping="standard")),!((i=o.barGrouping)===null||
i===void 0)&&i.includes("tacked")&&(o.barGapWidthPct||(o.barGapWidthPct=50)),o.dataLabelPosition&&((o._type===x.AREA||o._type===x.BAR3D||o._type===x.DOUGHNUT||o.
_type===x.RADAR)&&delete o.dataLabelPosition,o._type===x.PIE&&(["bestFit","ctr","inEnd","outEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition),(o.
_type===x.BUBBLE||o._type===x.BUBBLE3D||o._type===x.LINE||o._type===x.SCATTER)&&(["b","ctr","l","r","t"].includes(o.dataLabelPosition)||delete o.dataLabelPosition),
o._type===x.BAR&&(["stacked","percentStacked"].includes(o.barGrouping||"")||["ctr","inBase","inEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition,[
"clustered"].includes(o.barGrouping||"")||["ctr","inBase","inEnd","outEnd"].includes(o.dataLabelPosition)||delete o.dataLabelPosition)),o.dataLabelBkgrdColors=o.
dataLabelBkgrdColors||!o.dataLabelBkgrdColors?o.dataLabelBkgrdColors:!1,["b","l","r","t","tr"].includes(o.legendPos||"")||(o.legendPos="r"),["cone","coneToMax",
"box","cylinder","pyramid","pyramidToMax"].includes(o.bar3DShape||"")||(o.bar3DShape="box"),["circle","dash","diamond","dot","none","square","triangle"].includes(
o.lineDataSymbol||"")||(o.lineDataSymbol="circle"),["gap","span"].includes(o.displayBlanksAs||"")||(o.displayBlanksAs="span"),["standard","marker","filled"].includes(
o.radarStyle||"")||(o.radarStyle="standard"),o.lineDataSymbolSize=o.lineDataSymbolSize&&!isNaN(o.lineDataSymbolSize)?o.lineDataSymbolSize:6,o.lineDataSymbolLineSize=
o.lineDataSymbolLineSize&&!isNaN(o.lineDataSymbolLineSize)?N(o.lineDataSymbolLineSize):N(.75),o.layout&&["x","y","w","h"].forEach(f=>{let d=o.layout[f];(isNaN(Number(
d))||d<0||d>1)&&(console.warn("Warning: chart.layout."+f+" can only be 0-1"),delete o.layout[f])}),o.catGridLine=o.catGridLine||(o._type===x.SCATTER?{color:"D9D\
9D9",size:1}:{style:"none"}),o.valGridLine=o.valGridLine||(o._type===x.SCATTER?{color:"D9D9D9",size:1}:{}),o.serGridLine=o.serGridLine||(o._type===x.SCATTER?{color:"\
D9D9D9",size:1}:{style:"none"}),A(o.catGridLine),A(o.valGridLine),A(o.serGridLine),ho(o.shadow),o.showDataTable=o.showDataTable||!o.showDataTable?o.showDataTable:
!1,o.showDataTableHorzBorder=o.showDataTableHorzBorder||!o.showDataTableHorzBorder?o.showDataTableHorzBorder:!0,o.showDataTableVertBorder=o.showDataTableVertBorder||
!o.showDataTableVertBorder?o.showDataTableVertBorder:!0,o.showDataTableOutline=o.showDataTableOutline||!o.showDataTableOutline?o.showDataTableOutline:!0,o.showDataTableKeys=
o.showDataTableKeys||!o.showDataTableKeys?o.showDataTableKeys:!0,o.showLabel=o.showLabel||!o.showLabel?o.showLabel:!1,o.showLegend=o.showLegend||!o.showLegend?o.
showLegend:!1,o.showPercent=o.showPercent||!o.showPercent?o.showPercent:!0,o.showTitle=o.showTitle||!o.showTitle?o.showTitle:!1,o.showValue=o.showValue||!o.showValue?
o.showValue:!1,o.showLeaderLines=o.showLeaderLines||!o.showLeaderLines?o.showLeaderLines:!1,o.catAxisLineShow=typeof o.catAxisLineShow<"u"?o.catAxisLineShow:!0,
o.valAxisLineShow=typeof o.valAxisLineShow<"u"?o.valAxisLineShow:!0,o.serAxisLineShow=typeof o.serAxisLineShow<"u"?o.serAxisLineShow:!0,o.v3DRotX=!isNaN(o.v3DRotX)&&
o.v3DRotX>=-90&&o.v3DRotX<=90?o.v3DRotX:30,o.v3DRotY=!isNaN(o.v3DRotY)&&o.v3DRotY>=0&&o.v3DRotY<=360?o.v3DRotY:30,o.v3DRAngAx=o.v3DRAngAx||!o.v3DRAngAx?o.v3DRAngAx:
!0,o.v3DPerspective=!isNaN(o.v3DPerspective)&&o.v3DPerspective>=0&&o.v3DPerspective<=240?o.v3DPerspective:30,o.barGapWidthPct=!isNaN(o.barGapWidthPct)&&o.barGapWidthPct>=
0&&o.barGapWidthPct<=1e3?o.barGapWidthPct:150,o.barGapDepthPct=!isNaN(o.barGapDepthPct)&&o.barGapDepthPct>=0&&o.barGapDepthPct<=1e3?o.barGapDepthPct:150,o.chartColors=
Array.isArray(o.chartColors)?o.chartColors:o._type===x.PIE||o._type===x.DOUGHNUT?jp:jr,o.chartColorsOpacity=o.chartColorsOpacity&&!isNaN(o.chartColorsOpacity)?o.
chartColorsOpacity:null,o.border=o.border&&typeof o.border=="object"?o.border:null,o.border&&(!o.border.pt||isNaN(o.border.pt))&&(o.border.pt=nr.pt),o.border&&(!o.
border.color||typeof o.border.color!="string")&&(o.border.color=nr.color),o.plotArea=o.plotArea||{},o.plotArea.border=o.plotArea.border&&typeof o.plotArea.border==
"object"?o.plotArea.border:null,o.plotArea.border&&(!o.plotArea.border.pt||isNaN(o.plotArea.border.pt))&&(o.plotArea.border.pt=nr.pt),o.plotArea.border&&(!o.plotArea.
border.color||typeof o.plotArea.border.color!="string")&&(o.plotArea.border.color=nr.color),o.border&&(o.plotArea.border=o.border),o.plotArea.fill=o.plotArea.fill||
{color:null,transparency:null},o.fill&&(o.plotArea.fill.color=o.fill),o.chartArea=o.chartArea||{},o.chartArea.border=o.chartArea.border&&typeof o.chartArea.border==
"object"?o.chartArea.border:null,o.chartArea.border&&(o.chartArea.border={color:o.chartArea.border.color||nr.color,pt:o.chartArea.border.pt||nr.pt}),o.chartArea.
roundedCorners=typeof o.chartArea.roundedCorners=="boolean"?o.chartArea.roundedCorners:!0,o.dataBorder=o.dataBorder&&typeof o.dataBorder=="object"?o.dataBorder:
null,o.dataBorder&&(!o.dataBorder.pt||isNaN(o.dataBorder.pt))&&(o.dataBorder.pt=.75),o.dataBorder&&o.dataBorder.color){let f=typeof o.dataBorder.color=="string"&&
o.dataBorder.color.length===6&&/^[0-9A-Fa-f]{6}$/.test(o.dataBorder.color),d=Object.values($a).includes(o.dataBorder.color);!f&&!d&&(o.dataBorder.color="F9F9F9")}
return!o.dataLabelFormatCode&&o._type===x.SCATTER&&(o.dataLabelFormatCode="General"),!o.dataLabelFormatCode&&(o._type===x.PIE||o._type===x.DOUGHNUT)&&(o.dataLabelFormatCode=
o.showPercent?"0%":"General"),o.dataLabelFormatCode=o.dataLabelFormatCode&&typeof o.dataLabelFormatCode=="string"?o.dataLabelFormatCode:"#,##0",!o.dataLabelFormatScatter&&
o._type===x.SCATTER&&(o.dataLabelFormatScatter="custom"),o.lineSize=typeof o.lineSize=="number"?o.lineSize:2,o.valAxisMajorUnit=typeof o.valAxisMajorUnit=="numb\
er"?o.valAxisMajorUnit:null,o._type===x.AREA||o._type===x.BAR||o._type===x.BAR3D||o._type===x.LINE?o.catAxisMultiLevelLabels=!!o.catAxisMultiLevelLabels:delete o.
catAxisMultiLevelLabels,s._type="chart",s.options=o,s.chartRid=$e(e),e._relsChart.push({rId:$e(e),data:n,opts:o,type:o._type,globalId:l,fileName:`chart${l}.xml`,
Target:`/ppt/charts/chart${l}.xml`}),e._slideObjects.push(s),s}function Vc(e,t){let r={_type:null,text:null,options:null,image:null,imageRid:null,hyperlink:null},
a=t.x||0,i=t.y||0,A=t.w||0,l=t.h||0,s=t.sizing||null,c=t.hyperlink||"",n=t.data||"",o=t.path||"",f=$e(e),d=t.objectName?S(t.objectName):`Image ${e._slideObjects.
filter(h=>h._type===F.image).length}`;if(!o&&!n)return console.error("ERROR: addImage() requires either 'data' or 'path' parameter!"),null;if(o&&typeof o!="stri\
ng")return console.error(`ERROR: addImage() 'path' should be a string, ex: {path:'/img/sample.png'} - you sent ${String(o)}`),null;if(n&&typeof n!="string")return console.
error(`ERROR: addImage() 'data' should be a string, ex: {data:'image/png;base64,NMP[...]'} - you sent ${String(n)}`),null;if(n&&typeof n=="string"&&!n.toLowerCase().
includes("base64,"))return console.error("ERROR: Image `data` value lacks a base64 header! Ex: 'image/png;base64,NMP[...]')"),null;let u=(o.substring(o.lastIndexOf(
"/")+1).split("?")[0].split(".").pop().split("#")[0]||"png").toLowerCase();if(n&&/image\/(\w+);/.exec(n)&&/image\/(\w+);/.exec(n).length>0?u=/image\/(\w+);/.exec(
n)[1]:n?.toLowerCase().includes("image/svg+xml")&&(u="svg"),r._type=F.image,r.image=o||"preencoded.png",r.options={x:a||0,y:i||0,w:A||1,h:l||1,altText:t.altText||
"",rounding:typeof t.rounding=="boolean"?t.rounding:!1,sizing:s,placeholder:t.placeholder,rotate:t.rotate||0,flipV:t.flipV||!1,flipH:t.flipH||!1,transparency:t.
transparency||0,objectName:d,shadow:ho(t.shadow)},u==="svg")e._relsMedia.push({path:o||n+"png",type:"image/png",extn:"png",data:n||"",rId:f,Target:`../media/ima\
ge-${e._slideNum}-${e._relsMedia.length+1}.png`,isSvgPng:!0,svgSize:{w:M(r.options.w,"X",e._presLayout),h:M(r.options.h,"Y",e._presLayout)}}),r.imageRid=f,e._relsMedia.
push({path:o||n,type:"image/svg+xml",extn:u,data:n||"",rId:f+1,Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${u}`}),r.imageRid=f+1;else{let h=e.
_relsMedia.filter(p=>p.path&&p.path===o&&p.type==="image/"+u&&!p.isDuplicate)[0];e._relsMedia.push({path:o||"preencoded."+u,type:"image/"+u,extn:u,data:n||"",rId:f,
isDuplicate:!!h?.Target,Target:h?.Target?h.Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}.${u}`}),r.imageRid=f}if(typeof c=="object"){if(!c.url&&
!c.slide)throw new Error("ERROR: `hyperlink` option requires either: `url` or `slide`");f++,e._rels.push({type:F.hyperlink,data:c.slide?"slide":"dummy",rId:f,Target:c.
url||c.slide.toString()}),c._rId=f,r.hyperlink=c}e._slideObjects.push(r)}function n0(e,t){let r=t.x||0,a=t.y||0,i=t.w||2,A=t.h||2,l=t.data||"",s=t.link||"",c=t.
path||"",n=t.type||"audio",o="",f=t.cover||$p,d=t.objectName?S(t.objectName):`Media ${e._slideObjects.filter(h=>h._type===F.media).length}`,u={_type:F.media};if(!c&&
!l&&n!=="online")throw new Error("addMedia() error: either `data` or `path` are required!");if(l&&!l.toLowerCase().includes("base64,"))throw new Error("addMedia\
() error: `data` value lacks a base64 header! Ex: 'video/mpeg;base64,NMP[...]')");if(!f.toLowerCase().includes("base64,"))throw new Error("addMedia() error: `co\
ver` value lacks a base64 header! Ex: 'data:image/png;base64,iV[...]')");if(n==="online"&&!s)throw new Error("addMedia() error: online videos require `link` val\
ue");if(o=t.extn||(l?l.split(";")[0].split("/")[1]:c.split(".").pop())||"mp3",u.mtype=n,u.media=c||"preencoded.mov",u.options={},u.options.x=r,u.options.y=a,u.options.
w=i,u.options.h=A,u.options.objectName=d,n==="online"){let h=$e(e);e._relsMedia.push({path:c||"preencoded"+o,data:"dummy",type:"online",extn:o,rId:h,Target:s}),
u.mediaRid=h,e._relsMedia.push({path:"preencoded.png",data:f,type:"image/png",extn:"png",rId:$e(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+1}\
.png`})}else{let h=e._relsMedia.filter(b=>b.path&&b.path===c&&b.type===n+"/"+o&&!b.isDuplicate)[0],p=$e(e);e._relsMedia.push({path:c||"preencoded"+o,type:n+"/"+
o,extn:o,data:l||"",rId:p,isDuplicate:!!h?.Target,Target:h?.Target?h.Target:`../media/media-${e._slideNum}-${e._relsMedia.length+1}.${o}`}),u.mediaRid=p,e._relsMedia.
push({path:c||"preencoded"+o,type:n+"/"+o,extn:o,data:l||"",rId:$e(e),isDuplicate:!!h?.Target,Target:h?.Target?h.Target:`../media/media-${e._slideNum}-${e._relsMedia.
length+0}.${o}`}),e._relsMedia.push({path:"preencoded.png",type:"image/png",extn:"png",data:f,rId:$e(e),Target:`../media/image-${e._slideNum}-${e._relsMedia.length+
1}.png`})}e._slideObjects.push(u)}function o0(e,t){e._slideObjects.push({_type:F.notes,text:[{text:t}]})}function co(e,t,r){let a=typeof r=="object"?r:{};a.line=
a.line||{type:"none"};let i={_type:F.text,shape:t||dt.RECTANGLE,options:a,text:null};if(!t)throw new Error("Missing/Invalid shape parameter! Example: `addShape(\
pptxgen.shapes.LINE, {x:1, y:1, w:1, h:1});`");let A={type:a.line.type||"solid",color:a.line.color||Xc,transparency:a.line.transparency||0,width:a.line.width||1,
dashType:a.line.dashType||"solid",beginArrowType:a.line.beginArrowType||null,endArrowType:a.line.endArrowType||null};if(typeof a.line=="object"&&a.line.type!=="\
none"&&(a.line=A),a.x=a.x||(a.x===0?0:1),a.y=a.y||(a.y===0?0:1),a.w=a.w||(a.w===0?0:1),a.h=a.h||(a.h===0?0:1),a.objectName=a.objectName?S(a.objectName):`Shape ${e.
_slideObjects.filter(l=>l._type===F.text).length}`,typeof a.line=="string"){let l=A;l.color=String(a.line),a.line=l}typeof a.lineSize=="number"&&(a.line.width=a.
lineSize),typeof a.lineDash=="string"&&(a.line.dashType=a.lineDash),typeof a.lineHead=="string"&&(a.line.beginArrowType=a.lineHead),typeof a.lineTail=="string"&&
(a.line.endArrowType=a.lineTail),fr(e,i),e._slideObjects.push(i)}function A0(e,t,r,a,i,A,l){let s=[e],c=r&&typeof r=="object"?r:{};c.objectName=c.objectName?S(c.
objectName):`Table ${e._slideObjects.filter(d=>d._type===F.table).length}`;{if(t===null||t.length===0||!Array.isArray(t))throw new Error("addTable: Array expect\
ed! EX: 'slide.addTable( [rows], {options} );' (https://gitbrent.github.io/PptxGenJS/docs/api-tables.html)");if(!t[0]||!Array.isArray(t[0]))throw new Error("add\
Table: 'rows' should be an array of cells! EX: 'slide.addTable( [ ['A'], ['B'], {text:'C',options:{align:'center'}} ] );' (https://gitbrent.github.io/PptxGenJS/\
docs/api-tables.html)")}let n=[];t.forEach(d=>{let u=[];Array.isArray(d)?d.forEach(h=>{let p={_type:F.tablecell,text:"",options:typeof h=="object"&&h.options?h.
options:{}};typeof h=="string"||typeof h=="number"?p.text=h.toString():h.text&&(typeof h.text=="string"||typeof h.text=="number"?p.text=h.text.toString():h.text&&
(p.text=h.text),h.options&&typeof h.options=="object"&&(p.options=h.options)),p.options.border=p.options.border||c.border||[{type:"none"},{type:"none"},{type:"n\
one"},{type:"none"}];let b=p.options.border;!Array.isArray(b)&&typeof b=="object"&&(p.options.border=[b,b,b,b]),p.options.border[0]||(p.options.border[0]={type:"\
none"}),p.options.border[1]||(p.options.border[1]={type:"none"}),p.options.border[2]||(p.options.border[2]={type:"none"}),p.options.border[3]||(p.options.border[3]=
{type:"none"}),[0,1,2,3].forEach(v=>{p.options.border[v]={type:p.options.border[v].type||ir.type,color:p.options.border[v].color||ir.color,pt:typeof p.options.border[v].
pt=="number"?p.options.border[v].pt:ir.pt}}),u.push(p)}):(console.log("addTable: tableRows has a bad row. A row should be an array of cells. You provided:"),console.
log(d)),n.push(u)}),c.x=M(c.x||(c.x===0?0:T/2),"X",i),c.y=M(c.y||(c.y===0?0:T/2),"Y",i),c.h&&(c.h=M(c.h,"Y",i)),c.fontSize=c.fontSize||De,c.margin=c.margin===0||
c.margin?c.margin:Oc,typeof c.margin=="number"&&(c.margin=[Number(c.margin),Number(c.margin),Number(c.margin),Number(c.margin)]),JSON.stringify({arrRows:n}).indexOf(
"hyperlink")===-1&&(c.color||(c.color=c.color||he)),typeof c.border=="string"?(console.warn("addTable `border` option must be an object. Ex: `{border: {type:'no\
ne'}}`"),c.border=null):Array.isArray(c.border)&&[0,1,2,3].forEach(d=>{c.border[d]=c.border[d]?{type:c.border[d].type||ir.type,color:c.border[d].color||ir.color,
pt:c.border[d].pt||ir.pt}:{type:"none"}}),c.autoPage=typeof c.autoPage=="boolean"?c.autoPage:!1,c.autoPageRepeatHeader=typeof c.autoPageRepeatHeader=="boolean"?
c.autoPageRepeatHeader:!1,c.autoPageHeaderRows=typeof c.autoPageHeaderRows<"u"&&!isNaN(Number(c.autoPageHeaderRows))?Number(c.autoPageHeaderRows):1,c.autoPageLineWeight=
typeof c.autoPageLineWeight<"u"&&!isNaN(Number(c.autoPageLineWeight))?Number(c.autoPageLineWeight):0,c.autoPageLineWeight&&(c.autoPageLineWeight>1?c.autoPageLineWeight=
1:c.autoPageLineWeight<-1&&(c.autoPageLineWeight=-1));let o=ea;if(a&&typeof a._margin<"u"&&(Array.isArray(a._margin)?o=a._margin:isNaN(Number(a._margin))||(o=[Number(
a._margin),Number(a._margin),Number(a._margin),Number(a._margin)])),c.colW){let d=n[0].reduce((u,h)=>{var p;return!((p=h?.options)===null||p===void 0)&&p.colspan&&
typeof h.options.colspan=="number"?u+=h.options.colspan:u+=1,u},0);typeof c.colW=="string"||typeof c.colW=="number"||c.colW&&Array.isArray(c.colW)&&c.colW.length===
1&&d>1?(c.w=Math.floor(Number(c.colW)*d),c.colW=null):c.colW&&Array.isArray(c.colW)&&c.colW.length!==d&&(console.warn("addTable: mismatch: (colW.length != data.\
length) Therefore, defaulting to evenly distributed col widths."),c.colW=null)}else c.w?c.w=M(c.w,"X",i):c.w=Math.floor(i._sizeW/T-o[1]-o[3]);c.x&&c.x<20&&(c.x=
z(c.x)),c.y&&c.y<20&&(c.y=z(c.y)),c.w&&typeof c.w=="number"&&c.w<20&&(c.w=z(c.w)),c.h&&typeof c.h=="number"&&c.h<20&&(c.h=z(c.h)),n.forEach(d=>{d.forEach((u,h)=>{
typeof u=="number"||typeof u=="string"?d[h]={_type:F.tablecell,text:String(d[h]),options:c}:typeof u=="object"&&(typeof u.text=="number"?d[h].text=d[h].text.toString():
(typeof u.text>"u"||u.text===null)&&(d[h].text=""),d[h].options=u.options||{},d[h]._type=F.tablecell)})});let f=[];return c&&!c.autoPage?(fr(e,n),e._slideObjects.
push({_type:F.table,arrTabRows:n,options:Object.assign({},c)})):(c.autoPageRepeatHeader&&(c._arrObjTabHeadRows=n.filter((d,u)=>u<c.autoPageHeaderRows)),Qc(n,c,i,
a).forEach((d,u)=>{l(e._slideNum+u)||s.push(A({masterName:a?._name||null})),u>0&&(c.y=z(c.autoPageSlideStartY||c.newSlideStartY||o[0]));{let h=l(e._slideNum+u);
c.autoPage=!1,fr(h,d.rows),h.addTable(d.rows,Object.assign({},c)),u>0&&f.push(h)}})),f}function ei(e,t,r,a){let i={_type:a?F.placeholder:F.text,shape:r?.shape||
dt.RECTANGLE,text:!t||t.length===0?[{text:"",options:null}]:t,options:r||{}};function A(l){{if(l.placeholder||(l.color=l.color||i.options.color||e.color||he),(l.
placeholder||a)&&(l.bullet=l.bullet||!1),l.placeholder&&e._slideLayout&&e._slideLayout._slideObjects){let s=e._slideLayout._slideObjects.filter(c=>c._type==="pl\
aceholder"&&c.options&&c.options.placeholder&&c.options.placeholder===l.placeholder)[0];s?.options&&(l=Object.assign(Object.assign({},l),s.options))}if(l.objectName=
l.objectName?S(l.objectName):`Text ${e._slideObjects.filter(s=>s._type===F.text).length}`,l.shape===dt.LINE){let s={type:l.line.type||"solid",color:l.line.color||
Xc,transparency:l.line.transparency||0,width:l.line.width||1,dashType:l.line.dashType||"solid",beginArrowType:l.line.beginArrowType||null,endArrowType:l.line.endArrowType||
null};if(typeof l.line=="object"&&(l.line=s),typeof l.line=="string"){let c=s;typeof l.line=="string"&&(c.color=l.line),l.line=c}typeof l.lineSize=="number"&&(l.
line.width=l.lineSize),typeof l.lineDash=="string"&&(l.line.dashType=l.lineDash),typeof l.lineHead=="string"&&(l.line.beginArrowType=l.lineHead),typeof l.lineTail==
"string"&&(l.line.endArrowType=l.lineTail)}l.line=l.line||{},l.lineSpacing=l.lineSpacing&&!isNaN(l.lineSpacing)?l.lineSpacing:null,l.lineSpacingMultiple=l.lineSpacingMultiple&&
!isNaN(l.lineSpacingMultiple)?l.lineSpacingMultiple:null,l._bodyProp=l._bodyProp||{},l._bodyProp.autoFit=l.autoFit||!1,l._bodyProp.anchor=l.placeholder?null:lr.
ctr,l._bodyProp.vert=l.vert||null,l._bodyProp.wrap=typeof l.wrap=="boolean"?l.wrap:!0,(l.inset&&!isNaN(Number(l.inset))||l.inset===0)&&(l._bodyProp.lIns=z(l.inset),
l._bodyProp.rIns=z(l.inset),l._bodyProp.tIns=z(l.inset),l._bodyProp.bIns=z(l.inset)),typeof l.underline=="boolean"&&l.underline===!0&&(l.underline={style:"sng"})}
return(l.align||"").toLowerCase().indexOf("c")===0?l._bodyProp.align=Ar.center:(l.align||"").toLowerCase().indexOf("l")===0?l._bodyProp.align=Ar.left:(l.align||
"").toLowerCase().indexOf("r")===0?l._bodyProp.align=Ar.right:(l.align||"").toLowerCase().indexOf("j")===0&&(l._bodyProp.align=Ar.justify),(l.valign||"").toLowerCase().
indexOf("b")===0?l._bodyProp.anchor=lr.b:(l.valign||"").toLowerCase().indexOf("m")===0?l._bodyProp.anchor=lr.ctr:(l.valign||"").toLowerCase().indexOf("t")===0&&
(l._bodyProp.anchor=lr.t),ho(l.shadow),l}i.options=A(i.options),i.text.forEach(l=>l.options=A(l.options||{})),fr(e,i.text||""),e._slideObjects.push(i)}function l0(e){
(e._slideLayout._slideObjects||[]).forEach(t=>{t._type===F.placeholder&&e._slideObjects.filter(r=>r.options&&r.options.placeholder===t.options.placeholder).length===
0&&ei(e,[{text:""}],t.options,!1)})}function Yc(e,t){var r;if(t.bkgd&&(t.background||(t.background={}),typeof t.bkgd=="string"?t.background.color=t.bkgd:(t.bkgd.
data&&(t.background.data=t.bkgd.data),t.bkgd.path&&(t.background.path=t.bkgd.path),t.bkgd.src&&(t.background.path=t.bkgd.src))),!((r=t.background)===null||r===void 0)&&
r.fill&&(t.background.color=t.background.fill),e&&(e.path||e.data)){e.path=e.path||"preencoded.png";let a=(e.path.split(".").pop()||"png").split("?")[0];a==="jp\
g"&&(a="jpeg"),t._relsMedia=t._relsMedia||[];let i=t._relsMedia.length+1;t._relsMedia.push({path:e.path,type:F.image,extn:a,data:e.data||null,rId:i,Target:`../m\
edia/${(t._name||"").replace(/\s+/gi,"-")}-image-${t._relsMedia.length+1}.${a}`}),t._bkgdImgRid=i}}function fr(e,t,r){let a=[];typeof t=="string"||typeof t=="nu\
mber"||(Array.isArray(t)?a=t:typeof t=="object"&&(a=[t]),a.forEach((i,A)=>{if(r&&r[A]&&r[A].hyperlink&&(i.options=Object.assign(Object.assign({},i.options),r[A])),
Array.isArray(i)){let l=[];i.forEach(s=>{s.options&&!s.text.options&&l.push(s.options)}),fr(e,i,l)}else if(Array.isArray(i.text))fr(e,i.text,r&&r[A]?[r[A]]:void 0);else if(i&&
typeof i=="object"&&i.options&&i.options.hyperlink&&!i.options.hyperlink._rId)if(typeof i.options.hyperlink!="object")console.log("ERROR: text `hyperlink` optio\
n should be an object. Ex: `hyperlink: {url:'https://github.com'}` ");else if(!i.options.hyperlink.url&&!i.options.hyperlink.slide)console.log("ERROR: 'hyperlin\
k requires either: `url` or `slide`'");else{let l=$e(e);e._rels.push({type:F.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:l,Target:S(i.options.hyperlink.
url)||i.options.hyperlink.slide.toString()}),i.options.hyperlink._rId=l}else i&&typeof i=="object"&&i.options&&i.options.hyperlink&&i.options.hyperlink._rId&&e.
_rels.filter(l=>l.rId===i.options.hyperlink._rId).length===0&&e._rels.push({type:F.hyperlink,data:i.options.hyperlink.slide?"slide":"dummy",rId:i.options.hyperlink.
_rId,Target:S(i.options.hyperlink.url)||i.options.hyperlink.slide.toString()})}))}var fo=class{constructor(t){var r;this.addSlide=t.addSlide,this.getSlide=t.getSlide,
this._name=`Slide ${t.slideNumber}`,this._presLayout=t.presLayout,this._rId=t.slideRId,this._rels=[],this._relsChart=[],this._relsMedia=[],this._setSlideNum=t.setSlideNum,
this._slideId=t.slideId,this._slideLayout=t.slideLayout||null,this._slideNum=t.slideNumber,this._slideObjects=[],this._slideNumberProps=!((r=this._slideLayout)===
null||r===void 0)&&r._slideNumberProps?this._slideLayout._slideNumberProps:null}set bkgd(t){this._bkgd=t,(!this._background||!this._background.color)&&(this._background||
(this._background={}),typeof t=="string"&&(this._background.color=t))}get bkgd(){return this._bkgd}set background(t){this._background=t,t&&Yc(t,this)}get background(){
return this._background}set color(t){this._color=t}get color(){return this._color}set hidden(t){this._hidden=t}get hidden(){return this._hidden}set slideNumber(t){
this._slideNumberProps=t,this._setSlideNum(t)}get slideNumber(){return this._slideNumberProps}get newAutoPagedSlides(){return this._newAutoPagedSlides}addChart(t,r,a){
let i=a||{};return i._type=t,qc(this,t,r,a),this}addImage(t){return Vc(this,t),this}addMedia(t){return n0(this,t),this}addNotes(t){return o0(this,t),this}addShape(t,r){
return co(this,t,r),this}addTable(t,r){return this._newAutoPagedSlides=A0(this,t,r,this._slideLayout,this._presLayout,this.addSlide,this.getSlide),this}addText(t,r){
return ei(this,typeof t=="string"||typeof t=="number"?[{text:t,options:r}]:t,r,!1),this}};function s0(e,t){return ye(this,void 0,void 0,function*(){let r=e.data;
return yield new Promise((a,i)=>{var A,l;let s=new uo.default,c=(r.length-1)*2+1,n=((l=(A=r[0])===null||A===void 0?void 0:A.labels)===null||l===void 0?void 0:l.
length)>1;s.folder("_rels"),s.folder("docProps"),s.folder("xl/_rels"),s.folder("xl/tables"),s.folder("xl/theme"),s.folder("xl/worksheets"),s.folder("xl/workshee\
ts/_rels"),s.file("[Content_Types].xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/con\
tent-types">  <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>  <Default Extension="xml" ContentType="applicat\
ion/xml"/>  <Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>  <Override PartName\
="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>  <Override PartName="/xl/theme/theme1.xml\
" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>  <Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-offic\
edocument.spreadsheetml.styles+xml"/>  <Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.share\
dStrings+xml"/>  <Override PartName="/xl/tables/table1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml"/>  <Override Par\
tName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>  <Override PartName="/docProps/app.xml" ContentType="appli\
cation/vnd.openxmlformats-officedocument.extended-properties+xml"/></Types>
`),s.file("_rels/.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationshi\
ps"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/><Relationsh\
ip Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/><Relationship Id="rId3" T\
ype="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>
`),s.file("docProps/app.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/ex\
tended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"><Application>Microsoft Macintosh Excel</Application><DocSecur\
ity>0</DocSecurity><ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size="2" baseType="variant"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant><vt:\
variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs><TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>Sheet1</vt:lpstr></vt:vector></Tit\
lesOfParts><Company></Company><LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false</HyperlinksChanged><AppVersion>16.0300</A\
ppVersion></Properties>
`),s.file("docProps/core.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/200\
6/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" \
xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><dc:creator>PptxGenJS</dc:creator><cp:lastModifiedBy>PptxGenJS</cp:lastModifiedBy><dcterms:created xsi:typ\
e="dcterms:W3CDTF">'+new Date().toISOString()+'</dcterms:created><dcterms:modified xsi:type="dcterms:W3CDTF">'+new Date().toISOString()+"</dcterms:modified></cp\
:coreProperties>"),s.file("xl/_rels/workbook.xml.rels",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlforma\
ts.org/package/2006/relationships"><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"\
/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Relationship Id="rId1" Ty\
pe="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId4" Type="http://schemas.\
openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>'),s.file("xl/styles.xml",`<?xml version="1.0" e\
ncoding="UTF-8" standalone="yes"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts count="1"><numFmt numFmtId="0" formatCo\
de="General"/></numFmts><fonts count="4"><font><sz val="9"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="9"/><color indexed="8"/><name val="Gen\
eva"/></font><font><sz val="10"/><color indexed="8"/><name val="Geneva"/></font><font><sz val="18"/><color indexed="8"/><name val="Arial"/></font></fonts><fills\
 count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top\
/><bottom/><diagonal/></border></borders><dxfs count="0"/><tableStyles count="0"/><colors><indexedColors><rgbColor rgb="ff000000"/><rgbColor rgb="ffffffff"/><rg\
bColor rgb="ffff0000"/><rgbColor rgb="ff00ff00"/><rgbColor rgb="ff0000ff"/><rgbColor rgb="ffffff00"/><rgbColor rgb="ffff00ff"/><rgbColor rgb="ff00ffff"/><rgbCol\
or rgb="ff000000"/><rgbColor rgb="ffffffff"/><rgbColor rgb="ff878787"/><rgbColor rgb="fff9f9f9"/></indexedColors></colors></styleSheet>
`),s.file("xl/theme/theme1.xml",'<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"\
 name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastC\
lr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2>\
<a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="\
5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHli\
nk></a:clrScheme><a:fontScheme name="Office"><a:majorFont><a:latin typeface="Calibri Light" panose="020F0302020204030204"/><a:ea typeface=""/><a:cs typeface=""/\
><a:font script="Jpan" typeface="Yu Gothic Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengXian Light"/><a:font script="Hant\
" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Tahoma"/>\
<a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBo\
ran"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface=\
"Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface\
="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typ\
eface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:fo\
nt script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Ui\
gh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:majorFont><a:minorFont><a:latin typeface="Calibri" panose="020F0502020204030204"/\
><a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="Yu Gothic"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="DengX\
ian"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Tah\
oma"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="\
DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" type\
face="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typ\
eface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc\
" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/>\
<a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" t\
ypeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/></a:minorFont></a:fontScheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:sc\
hemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/>\
<a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:sc\
hemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><\
a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val=\
"102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100\
000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs\
></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:ln w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeCl\
r val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr v\
al="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val=\
"phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:e\
ffectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="57150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgb\
Clr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr va\
l="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMod val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape\
="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></\
a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs>\
<a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gr\
adFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"\
><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A\
3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>'),s.file("xl/workbook.xml",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook\
 xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http:\
//schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="x15" xmlns:x15="http://schemas.microsoft.com/office/spreadsheetml/2010/11/main"><fileVersi\
on appName="xl" lastEdited="7" lowestEdited="6" rupBuild="10507"/><workbookPr/><bookViews><workbookView xWindow="0" yWindow="500" windowWidth="20960" windowHeig\
ht="15960"/></bookViews><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets><calcPr calcId="0" concurrentCalc="0"/></workbook>
`),s.file("xl/worksheets/_rels/sheet1.xml.rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/\
package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/table" Target="../tables/table1.xm\
l"/></Relationships>
`);{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===x.BUBBLE||e.opts._type===x.BUBBLE3D)o+=`<sst xmlns="http://schemas.openxml\
formats.org/spreadsheetml/2006/main" count="${c}" uniqueCount="${c}">`;else if(e.opts._type===x.SCATTER)o+=`<sst xmlns="http://schemas.openxmlformats.org/spread\
sheetml/2006/main" count="${r.length}" uniqueCount="${r.length}">`;else if(n){let f=r.length;r[0].labels.forEach(d=>f+=d.filter(u=>u&&u!=="").length),o+=`<sst x\
mlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="${f}" uniqueCount="${f}">`,o+="<si><t/></si>"}else{let f=r.length+r[0].labels.length*r[0].
labels[0].length+r[0].labels.length,d=r.length+r[0].labels.length*r[0].labels[0].length+1;o+=`<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/m\
ain" count="${f}" uniqueCount="${d}">`,o+='<si><t xml:space="preserve"></t></si>'}e.opts._type===x.BUBBLE||e.opts._type===x.BUBBLE3D?r.forEach((f,d)=>{d===0?o+=
"<si><t>X-Axis</t></si>":(o+=`<si><t>${S(f.name||`Y-Axis${d}`)}</t></si>`,o+=`<si><t>${S(`Size${d}`)}</t></si>`)}):r.forEach(f=>{o+=`<si><t>${S((f.name||" ").replace(
"X-Axis","X-Values"))}</t></si>`}),e.opts._type!==x.BUBBLE&&e.opts._type!==x.BUBBLE3D&&e.opts._type!==x.SCATTER&&r[0].labels.slice().reverse().forEach(f=>{f.filter(
d=>d&&d!=="").forEach(d=>{o+=`<si><t>${S(d)}</t></si>`})}),o+=`</sst>
`,s.file("xl/sharedStrings.xml",o)}{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(e.opts._type===x.BUBBLE||e.opts._type===x.BUBBLE3D){o+=`<\
table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="Table1" displayName="Table1" ref="A1:${q(c)}${c}" totalsRowShown="0">`,o+=`\
<tableColumns count="${c}">`;let f=1;r.forEach((d,u)=>{u===0?o+=`<tableColumn id="${u+1}" name="X-Values"/>`:(o+=`<tableColumn id="${u+f}" name="${d.name}"/>`,f++,
o+=`<tableColumn id="${u+f}" name="Size${u}"/>`)})}else e.opts._type===x.SCATTER?(o+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" i\
d="1" name="Table1" displayName="Table1" ref="A1:${q(r.length)}${r[0].values.length+1}" totalsRowShown="0">`,o+=`<tableColumns count="${r.length}">`,r.forEach((f,d)=>{
o+=`<tableColumn id="${d+1}" name="${d===0?"X-Values":"Y-Value "}${d}"/>`})):(o+=`<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1\
" name="Table1" displayName="Table1" ref="A1:${q(r.length+r[0].labels.length)}${r[0].labels[0].length+1}'" totalsRowShown="0">`,o+=`<tableColumns count="${r.length+
r[0].labels.length}">`,r[0].labels.forEach((f,d)=>{o+=`<tableColumn id="${d+1}" name="Column${d+1}"/>`}),r.forEach((f,d)=>{o+=`<tableColumn id="${d+r[0].labels.
length+1}" name="${S(f.name)}"/>`}));o+="</tableColumns>",o+='<tableStyleInfo showFirstColumn="0" showLastColumn="0" showRowStripes="1" showColumnStripes="0"/>',
o+="</table>",s.file("xl/tables/table1.xml",o)}{let o='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>';if(o+='<worksheet xmlns="http://schemas.openxmlf\
ormats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:mc="http://schemas.openxmlformats.org/ma\
rkup-compatibility/2006" mc:Ignorable="x14ac" xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac">',e.opts._type===x.BUBBLE||e.opts._type===
x.BUBBLE3D?o+=`<dimension ref="A1:${q(c)}${r[0].values.length+1}"/>`:e.opts._type===x.SCATTER?o+=`<dimension ref="A1:${q(r.length)}${r[0].values.length+1}"/>`:o+=
`<dimension ref="A1:${q(r.length+1)}${r[0].values.length+1}"/>`,o+='<sheetViews><sheetView tabSelected="1" workbookViewId="0"><selection activeCell="B1" sqref="\
B1"/></sheetView></sheetViews>',o+='<sheetFormatPr baseColWidth="10" defaultRowHeight="16"/>',e.opts._type===x.BUBBLE||e.opts._type===x.BUBBLE3D){o+="<sheetData\
>",o+=`<row r="1" spans="1:${c}">`,o+='<c r="A1" t="s"><v>0</v></c>';for(let f=1;f<c;f++)o+=`<c r="${q(f+1)}1" t="s"><v>${f}</v></c>`;o+="</row>",r[0].values.forEach(
(f,d)=>{o+=`<row r="${d+2}" spans="1:${c}">`,o+=`<c r="A${d+2}"><v>${f}</v></c>`;let u=2;for(let h=1;h<r.length;h++)o+=`<c r="${q(u)}${d+2}"><v>${r[h].values[d]||
""}</v></c>`,u++,o+=`<c r="${q(u)}${d+2}"><v>${r[h].sizes[d]||""}</v></c>`,u++;o+="</row>"})}else if(e.opts._type===x.SCATTER){o+="<sheetData>",o+=`<row r="1" s\
pans="1:${r.length}">`;for(let f=0;f<r.length;f++)o+=`<c r="${q(f+1)}1" t="s"><v>${f}</v></c>`;o+="</row>",r[0].values.forEach((f,d)=>{o+=`<row r="${d+2}" spans\
="1:${r.length}">`,o+=`<c r="A${d+2}"><v>${f}</v></c>`;for(let u=1;u<r.length;u++)o+=`<c r="${q(u+1)}${d+2}"><v>${r[u].values[d]||r[u].values[d]===0?r[u].values[d]:
""}</v></c>`;o+="</row>"})}else if(o+="<sheetData>",n){o+=`<row r="1" spans="1:${r.length+r[0].labels.length}">`;for(let h=0;h<r[0].labels.length;h++)o+=`<c r="${q(
h+1)}1" t="s"><v>0</v></c>`;for(let h=r[0].labels.length-1;h<r.length+r[0].labels.length-1;h++)o+=`<c r="${q(h+r[0].labels.length)}1" t="s"><v>${h}</v></c>`;o+=
"</row>";let f=r.length,d=r[0].labels[0].length,u=r[0].labels.length;for(let h=0;h<d;h++){o+=`<row r="${h+2}" spans="1:${f+u}">`;let p=f,b=r[0].labels.slice().reverse();
b.forEach((m,v)=>{if(m[h]){let w=v===0?1:b[v-1].filter(g=>g&&g!=="").length;p+=w,o+=`<c r="${q(h+1+v)}${h+2}" t="s"><v>${p}</v></c>`}});for(let m=0;m<f;m++)o+=`\
<c r="${q(u+m+1)}${h+2}"><v>${r[m].values[h]||0}</v></c>`;o+="</row>"}}else{o+=`<row r="1" spans="1:${r.length+r[0].labels.length}">`,r[0].labels.forEach((f,d)=>{
o+=`<c r="${q(d+1)}1" t="s"><v>0</v></c>`});for(let f=0;f<r.length;f++)o+=`<c r="${q(f+1+r[0].labels.length)}1" t="s"><v>${f+1}</v></c>`;o+="</row>",r[0].labels[0].
forEach((f,d)=>{o+=`<row r="${d+2}" spans="1:${r.length+r[0].labels.length}">`;for(let u=r[0].labels.length-1;u>=0;u--)o+=`<c r="${q(r[0].labels.length-u)}${d+2}\
" t="s">`,o+=`<v>${r.length+d+1}</v>`,o+="</c>";for(let u=0;u<r.length;u++)o+=`<c r="${q(r[0].labels.length+u+1)}${d+2}"><v>${r[u].values[d]||""}</v></c>`;o+="<\
/row>"})}o+="</sheetData>",o+='<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>',o+=`</worksheet>
`,s.file("xl/worksheets/sheet1.xml",o)}s.generateAsync({type:"base64"}).then(o=>{t.file(`ppt/embeddings/Microsoft_Excel_Worksheet${e.globalId}.xlsx`,o,{base64:!0}),
t.file("ppt/charts/_rels/"+e.fileName+".rels",`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/pa\
ckage/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/package" Target="../embeddings/Micro\
soft_Excel_Worksheet${e.globalId}.xlsx"/></Relationships>`),t.file(`ppt/charts/${e.fileName}`,c0(e)),a("")}).catch(o=>{i(o)})})})}function c0(e){var t,r,a,i;let A='\
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',l=!1;if(A+='<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart" xmlns:a="htt\
p://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">',A+='<c:date1904 val="0"/>',A+=
`<c:roundedCorners val="${e.opts.chartArea.roundedCorners?"1":"0"}"/>`,A+="<c:chart>",e.opts.showTitle?(A+=ri({title:e.opts.title||"Chart Title",color:e.opts.titleColor,
fontFace:e.opts.titleFontFace,fontSize:e.opts.titleFontSize||Jp,titleAlign:e.opts.titleAlign,titleBold:e.opts.titleBold,titlePos:e.opts.titlePos,titleRotate:e.opts.
titleRotate},e.opts.x,e.opts.y),A+='<c:autoTitleDeleted val="0"/>'):A+='<c:autoTitleDeleted val="1"/>',e.opts._type===x.BAR3D&&(A+=`<c:view3D><c:rotX val="${e.opts.
v3DRotX}"/><c:rotY val="${e.opts.v3DRotY}"/><c:rAngAx val="${e.opts.v3DRAngAx?1:0}"/><c:perspective val="${e.opts.v3DPerspective}"/></c:view3D>`),A+="<c:plotAre\
a>",e.opts.layout?(A+="<c:layout>",A+=" <c:manualLayout>",A+='  <c:layoutTarget val="inner" />',A+='  <c:xMode val="edge" />',A+='  <c:yMode val="edge" />',A+='\
  <c:x val="'+(e.opts.layout.x||0)+'" />',A+='  <c:y val="'+(e.opts.layout.y||0)+'" />',A+='  <c:w val="'+(e.opts.layout.w||1)+'" />',A+='  <c:h val="'+(e.opts.
layout.h||1)+'" />',A+=" </c:manualLayout>",A+="</c:layout>"):A+="<c:layout/>",Array.isArray(e.opts._type)?e.opts._type.forEach(s=>{let c=Object.assign(Object.assign(
{},e.opts),s.options),n=c.secondaryValAxis?Ja:je,o=c.secondaryCatAxis?io:Kr;l=l||c.secondaryValAxis,A+=Mc(s.type,s.data,c,n,o)}):A+=Mc(e.opts._type,e.data,e.opts,
je,Kr),e.opts._type!==x.PIE&&e.opts._type!==x.DOUGHNUT){if(e.opts.valAxes&&e.opts.valAxes.length>1&&!l)throw new Error("Secondary axis must be used by one of th\
e multiple charts");if(e.opts.catAxes){if(!e.opts.valAxes||e.opts.valAxes.length!==e.opts.catAxes.length)throw new Error("There must be the same number of value\
 and category axes.");A+=eo(Object.assign(Object.assign({},e.opts),e.opts.catAxes[0]),Kr,je)}else A+=eo(e.opts,Kr,je);e.opts.valAxes?(A+=to(Object.assign(Object.
assign({},e.opts),e.opts.valAxes[0]),je),e.opts.valAxes[1]&&(A+=to(Object.assign(Object.assign({},e.opts),e.opts.valAxes[1]),Ja))):(A+=to(e.opts,je),e.opts._type===
x.BAR3D&&(A+=f0(e.opts,Wc,je))),!((t=e.opts)===null||t===void 0)&&t.catAxes&&(!((r=e.opts)===null||r===void 0)&&r.catAxes[1])&&(A+=eo(Object.assign(Object.assign(
{},e.opts),e.opts.catAxes[1]),io,Ja))}return e.opts.showDataTable&&(A+="<c:dTable>",A+=`  <c:showHorzBorder val="${e.opts.showDataTableHorzBorder?1:0}"/>`,A+=` \
 <c:showVertBorder val="${e.opts.showDataTableVertBorder?1:0}"/>`,A+=`  <c:showOutline    val="${e.opts.showDataTableOutline?1:0}"/>`,A+=`  <c:showKeys       va\
l="${e.opts.showDataTableKeys?1:0}"/>`,A+="  <c:spPr>",A+="    <a:noFill/>",A+='    <a:ln w="9525" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr va\
l="tx1"><a:lumMod val="15000"/><a:lumOff val="85000"/></a:schemeClr></a:solidFill><a:round/></a:ln>',A+="    <a:effectLst/>",A+="  </c:spPr>",A+="  <c:txPr>",A+=
'   <a:bodyPr rot="0" spcFirstLastPara="1" vertOverflow="ellipsis" vert="horz" wrap="square" anchor="ctr" anchorCtr="1"/>',A+="   <a:lstStyle/>",A+="   <a:p>",A+=
'     <a:pPr rtl="0">',A+=`       <a:defRPr sz="${Math.round((e.opts.dataTableFontSize||De)*100)}" b="0" i="0" u="none" strike="noStrike" kern="1200" baseline="\
0">`,A+='         <a:solidFill><a:schemeClr val="tx1"><a:lumMod val="65000"/><a:lumOff val="35000"/></a:schemeClr></a:solidFill>',A+='         <a:latin typeface\
="+mn-lt"/>',A+='         <a:ea typeface="+mn-ea"/>',A+='         <a:cs typeface="+mn-cs"/>',A+="       </a:defRPr>",A+="     </a:pPr>",A+='    <a:endParaRPr la\
ng="en-US"/>',A+="   </a:p>",A+=" </c:txPr>",A+="</c:dTable>"),A+="  <c:spPr>",A+=!((a=e.opts.plotArea.fill)===null||a===void 0)&&a.color?be(e.opts.plotArea.fill):
"<a:noFill/>",A+=e.opts.plotArea.border?`<a:ln w="${N(e.opts.plotArea.border.pt)}" cap="flat">${be(e.opts.plotArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:\
ln>",A+="    <a:effectLst/>",A+="  </c:spPr>",A+="</c:plotArea>",e.opts.showLegend&&(A+="<c:legend>",A+='<c:legendPos val="'+e.opts.legendPos+'"/>',A+='<c:overl\
ay val="0"/>',(e.opts.legendFontFace||e.opts.legendFontSize||e.opts.legendColor)&&(A+="<c:txPr>",A+="  <a:bodyPr/>",A+="  <a:lstStyle/>",A+="  <a:p>",A+="    <a\
:pPr>",A+=e.opts.legendFontSize?`<a:defRPr sz="${Math.round(Number(e.opts.legendFontSize)*100)}">`:"<a:defRPr>",e.opts.legendColor&&(A+=be(e.opts.legendColor)),
e.opts.legendFontFace&&(A+='<a:latin typeface="'+e.opts.legendFontFace+'"/>'),e.opts.legendFontFace&&(A+='<a:cs    typeface="'+e.opts.legendFontFace+'"/>'),A+="\
      </a:defRPr>",A+="    </a:pPr>",A+='    <a:endParaRPr lang="en-US"/>',A+="  </a:p>",A+="</c:txPr>"),A+="</c:legend>"),A+='  <c:plotVisOnly val="1"/>',A+=' \
 <c:dispBlanksAs val="'+e.opts.displayBlanksAs+'"/>',e.opts._type===x.SCATTER&&(A+='<c:showDLblsOverMax val="1"/>'),A+="</c:chart>",A+="<c:spPr>",A+=!((i=e.opts.
chartArea.fill)===null||i===void 0)&&i.color?be(e.opts.chartArea.fill):"<a:noFill/>",A+=e.opts.chartArea.border?`<a:ln w="${N(e.opts.chartArea.border.pt)}" cap=\
"flat">${be(e.opts.chartArea.border.color)}</a:ln>`:"<a:ln><a:noFill/></a:ln>",A+="  <a:effectLst/>",A+="</c:spPr>",A+='<c:externalData r:id="rId1"><c:autoUpdat\
e val="0"/></c:externalData>',A+="</c:chartSpace>",A}function Mc(e,t,r,a,i,A){let l=-1,s=1,c=null,n="";switch(e){case x.AREA:case x.BAR:case x.BAR3D:case x.LINE:case x.
RADAR:n+=`<c:${e}Chart>`,e===x.AREA&&r.barGrouping==="stacked"&&(n+='<c:grouping val="'+r.barGrouping+'"/>'),(e===x.BAR||e===x.BAR3D)&&(n+='<c:barDir val="'+r.barDir+
'"/>',n+='<c:grouping val="'+(r.barGrouping||"clustered")+'"/>'),e===x.RADAR&&(n+='<c:radarStyle val="'+r.radarStyle+'"/>'),n+='<c:varyColors val="0"/>',t.forEach(
o=>{var f;l++,n+="<c:ser>",n+=`  <c:idx val="${o._dataIndex}"/><c:order val="${o._dataIndex}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$"+q(o.
_dataIndex+o.labels.length+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+S(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRe\
f>",n+="  </c:tx>";let d=r.chartColors?r.chartColors[l%r.chartColors.length]:null;n+="  <c:spPr>",d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+="<a\
:solidFill>"+X(d,`<a:alpha val="${Math.round(r.chartColorsOpacity*1e3)}"/>`)+"</a:solidFill>":n+="<a:solidFill>"+X(d)+"</a:solidFill>",e===x.LINE||e===x.RADAR?r.
lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${N(r.lineSize)}" cap="${ja(r.lineCap)}"><a:solidFill>${X(d)}</a:solidFill>`,n+='<a:prstDash val="'+(r.
lineDash||"solid")+'"/><a:round/></a:ln>'):r.dataBorder&&(n+=`<a:ln w="${N(r.dataBorder.pt)}" cap="${ja(r.lineCap)}"><a:solidFill>${X(r.dataBorder.color)}</a:so\
lidFill><a:prstDash val="solid"/><a:round/></a:ln>`),n+=kt(r.shadow,_t),n+="  </c:spPr>",n+='  <c:invertIfNegative val="0"/>',e!==x.RADAR&&(n+="<c:dLbls>",n+=`<\
c:numFmt formatCode="${S(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,r.dataLabelBkgrdColors&&(n+=`<c:spPr><a:solidFill>${X(d)}</a:solidFill></c:spPr\
>`),n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" strike="noStrike" sz="${Math.
round((r.dataLabelFontSize||De)*100)}" u="none">`,n+=`<a:solidFill>${X(r.dataLabelColor||he)}</a:solidFill>`,n+=`<a:latin typeface="${r.dataLabelFontFace||"Aria\
l"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+='<c:showLegendKey val="0"/>',n+=`<c:sho\
wVal val="${r.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${r.showSerName?"1":"0"}"/><c:showPercent val="0"/><c:showBubbleSize val="0\
"/>`,n+=`<c:showLeaderLines val="${r.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>"),(e===x.LINE||e===x.RADAR)&&(n+="<c:marker>",n+='  <c:symbol val="'+r.lineDataSymbol+
'"/>',r.lineDataSymbolSize&&(n+=`<c:size val="${r.lineDataSymbolSize}"/>`),n+="  <c:spPr>",n+=`    <a:solidFill>${X(r.chartColors[o._dataIndex+1>r.chartColors.length?
Math.floor(Math.random()*r.chartColors.length):o._dataIndex])}</a:solidFill>`,n+=`    <a:ln w="${r.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${X(r.lineDataSymbolLineColor||
d)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="    <a:effectLst/>",n+="  </c:spPr>",n+="</c:marker>"),(e===x.BAR||e===x.BAR3D)&&t.length===1&&
(r.chartColors&&r.chartColors!==jr&&r.chartColors.length>1||!((f=r.invertedColors)===null||f===void 0)&&f.length)&&o.values.forEach((u,h)=>{let p=u<0?r.invertedColors||
r.chartColors||jr:r.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${h}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":e===x.BAR?(n+="<a:solidFill>",n+='  <a:srgbClr val="'+p[h%p.length]+'"/>',n+="</a:solidFill>"):(n+="<a:ln\
>",n+="  <a:solidFill>",n+='   <a:srgbClr val="'+p[h%p.length]+'"/>',n+="  </a:solidFill>",n+="</a:ln>"),n+=kt(r.shadow,_t),n+="    </c:spPr>",n+="  </c:dPt>"}),
n+="<c:cat>",r.catLabelFormatCode?(n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${o.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>"+
(r.catLabelFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.labels[0].forEach((u,h)=>n+=`<c:pt idx="${h}"><c:v>${S(
u)}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>"):(n+="  <c:multiLvlStrRef>",n+=`    <c:f>Sheet1!$A$2:$${q(o.labels.length)}$${o.labels[0].length+1}\
</c:f>`,n+="    <c:multiLvlStrCache>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.labels.forEach(u=>{n+="<c:lvl>",u.forEach((h,p)=>n+=`<c:pt idx="${p}\
"><c:v>${S(h)}</c:v></c:pt>`),n+="</c:lvl>"}),n+="    </c:multiLvlStrCache>",n+="  </c:multiLvlStrRef>"),n+="</c:cat>",n+="<c:val>",n+="  <c:numRef>",n+=`<c:f>S\
heet1!$${q(o._dataIndex+o.labels.length+1)}$2:$${q(o._dataIndex+o.labels.length+1)}$${o.labels[0].length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode\
>"+(r.valLabelFormatCode||r.dataTableFormatCode||"General")+"</c:formatCode>",n+=`      <c:ptCount val="${o.labels[0].length}"/>`,o.values.forEach((u,h)=>n+=`<c\
:pt idx="${h}"><c:v>${u||u===0?u:""}</c:v></c:pt>`),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:val>",e===x.LINE&&(n+='<c:smooth val="'+(r.lineSmooth?"1":
"0")+'"/>'),n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${S(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="   \
   <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" strike="n\
oStrike" sz="${Math.round((r.dataLabelFontSize||De)*100)}" u="none">`,n+="          <a:solidFill>"+X(r.dataLabelColor||he)+"</a:solidFill>",n+='          <a:lat\
in typeface="'+(r.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",r.dataLabelPosition&&(n+=' <c:dLblPos \
val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="0"/>',n+=
'    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+=`    <c:showLeaderLines val="${r.
showLeaderLines?"1":"0"}"/>`,n+="  </c:dLbls>",e===x.BAR?(n+=`  <c:gapWidth val="${r.barGapWidthPct}"/>`,n+=`  <c:overlap val="${(r.barGrouping||"").includes("t\
acked")?100:r.barOverlapPct?r.barOverlapPct:0}"/>`):e===x.BAR3D?(n+=`  <c:gapWidth val="${r.barGapWidthPct}"/>`,n+=`  <c:gapDepth val="${r.barGapDepthPct}"/>`,n+=
'  <c:shape val="'+r.bar3DShape+'"/>'):e===x.LINE&&(n+='  <c:marker val="1"/>'),n+=`<c:axId val="${i}"/><c:axId val="${a}"/><c:axId val="${Wc}"/>`,n+=`</c:${e}C\
hart>`;break;case x.SCATTER:n+="<c:"+e+"Chart>",n+='<c:scatterStyle val="lineMarker"/>',n+='<c:varyColors val="0"/>',l=-1,t.filter((o,f)=>f>0).forEach((o,f)=>{l++,
n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+=`      <c:f>Sheet1!$${q(f+2)}$1</c:f>`,n+='      <c:st\
rCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+S(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>";{let d=r.chartColors[l%
r.chartColors.length];d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+="<a:solidFill>"+X(d,'<a:alpha val="'+Math.round(r.chartColorsOpacity*1e3).toString()+
'"/>')+"</a:solidFill>":n+="<a:solidFill>"+X(d)+"</a:solidFill>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+=`<a:ln w="${N(r.lineSize)}" cap="${ja(r.lineCap)}\
"><a:solidFill>${X(d)}</a:solidFill>`,n+=`<a:prstDash val="${r.lineDash||"solid"}"/><a:round/></a:ln>`),n+=kt(r.shadow,_t)}if(n+="  </c:spPr>",n+="<c:marker>",n+=
'  <c:symbol val="'+r.lineDataSymbol+'"/>',r.lineDataSymbolSize&&(n+=`<c:size val="${r.lineDataSymbolSize}"/>`),n+="<c:spPr>",n+=`<a:solidFill>${X(r.chartColors[f+
1>r.chartColors.length?Math.floor(Math.random()*r.chartColors.length):f])}</a:solidFill>`,n+=`<a:ln w="${r.lineDataSymbolLineSize}" cap="flat"><a:solidFill>${X(
r.lineDataSymbolLineColor||r.chartColors[l%r.chartColors.length])}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`,n+="<a:effectLst/>",n+="</c:spPr>",n+=
"</c:marker>",r.showLabel){let d=Ka("-xxxx-xxxx-xxxx-xxxxxxxxxxxx");o.labels[0]&&(r.dataLabelFormatScatter==="custom"||r.dataLabelFormatScatter==="customXY")&&(n+=
"<c:dLbls>",o.labels[0].forEach((u,h)=>{(r.dataLabelFormatScatter==="custom"||r.dataLabelFormatScatter==="customXY")&&(n+="  <c:dLbl>",n+=`    <c:idx val="${h}"\
/>`,n+="    <c:tx>",n+="      <c:rich>",n+="            <a:bodyPr>",n+="                <a:spAutoFit/>",n+="            </a:bodyPr>",n+="            <a:lstStyle\
/>",n+="            <a:p>",n+="                <a:pPr>",n+="                    <a:defRPr/>",n+="                </a:pPr>",n+="              <a:r>",n+='        \
            <a:rPr lang="'+(r.lang||"en-US")+'" dirty="0"/>',n+="                    <a:t>"+S(u)+"</a:t>",n+="              </a:r>",r.dataLabelFormatScatter==="\
customXY"&&!/^ *$/.test(u)&&(n+="              <a:r>",n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  \
<a:t> (</a:t>",n+="              </a:r>",n+='              <a:fld id="{'+Ka("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" type="XVALUE">',n+='                  <a\
:rPr lang="'+(r.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",n+="                  </a:pPr>",n+="    \
              <a:t>["+S(o.name)+"</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline\
="0" dirty="0"/>',n+="                  <a:t>, </a:t>",n+="              </a:r>",n+='              <a:fld id="{'+Ka("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")+'}" \
type="YVALUE">',n+='                  <a:rPr lang="'+(r.lang||"en-US")+'" baseline="0"/>',n+="                  <a:pPr>",n+="                      <a:defRPr/>",
n+="                  </a:pPr>",n+="                  <a:t>["+S(o.name)+"]</a:t>",n+="              </a:fld>",n+="              <a:r>",n+='                  <a:\
rPr lang="'+(r.lang||"en-US")+'" baseline="0" dirty="0"/>',n+="                  <a:t>)</a:t>",n+="              </a:r>",n+='              <a:endParaRPr lang="'+
(r.lang||"en-US")+'" dirty="0"/>'),n+="            </a:p>",n+="      </c:rich>",n+="    </c:tx>",n+="    <c:spPr>",n+="        <a:noFill/>",n+="        <a:ln>",
n+="            <a:noFill/>",n+="        </a:ln>",n+="        <a:effectLst/>",n+="    </c:spPr>",r.dataLabelPosition&&(n+=' <c:dLblPos val="'+r.dataLabelPosition+
'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="0"/>',n+='    <c:showSerName val="0"/>',n+='    <c:showPerc\
ent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+='       <c:showLeaderLines val="1"/>',n+="    <c:extLst>",n+='      <c:ext uri="{CE6537A1-D6FC-4f65-9D91-\
7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart"/>',n+='      <c:ext uri="{C3380CC4-5D6E-409C-BE32-E72D297353CC}" xmlns:c16="ht\
tp://schemas.microsoft.com/office/drawing/2014/chart">',n+=`            <c16:uniqueId val="{${"00000000".substring(0,8-(h+1).toString().length).toString()}${h+1}${d}\
}"/>`,n+="      </c:ext>",n+="        </c:extLst>",n+="</c:dLbl>")}),n+="</c:dLbls>"),r.dataLabelFormatScatter==="XY"&&(n+="<c:dLbls>",n+="    <c:spPr>",n+="   \
     <a:noFill/>",n+="        <a:ln>",n+="            <a:noFill/>",n+="        </a:ln>",n+="          <a:effectLst/>",n+="    </c:spPr>",n+="    <c:txPr>",n+=" \
       <a:bodyPr>",n+="            <a:spAutoFit/>",n+="        </a:bodyPr>",n+="        <a:lstStyle/>",n+="        <a:p>",n+="            <a:pPr>",n+="         \
       <a:defRPr/>",n+="            </a:pPr>",n+='            <a:endParaRPr lang="en-US"/>',n+="        </a:p>",n+="    </c:txPr>",r.dataLabelPosition&&(n+=' <c\
:dLblPos val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+=` <c:showVal val="${r.showLabel?"1":"0"}"/>`,n+=` <c:showCatName val="${r.showLabel?
"1":"0"}"/>`,n+=` <c:showSerName val="${r.showSerName?"1":"0"}"/>`,n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="    <c:extLst>",n+=
'        <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart">',n+='            <c15:showLeade\
rLines val="1"/>',n+="        </c:ext>",n+="    </c:extLst>",n+="</c:dLbls>")}t.length===1&&r.chartColors!==jr&&o.values.forEach((d,u)=>{let h=d<0?r.invertedColors||
r.chartColors||jr:r.chartColors||[];n+="  <c:dPt>",n+=`    <c:idx val="${u}"/>`,n+='      <c:invertIfNegative val="0"/>',n+='    <c:bubble3D val="0"/>',n+="    \
<c:spPr>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":(n+="<a:solidFill>",n+=' <a:srgbClr val="'+h[u%h.length]+'"/>',n+="</a:solidFill>"),n+=kt(r.shadow,_t),n+=
"    </c:spPr>",n+="  </c:dPt>"}),n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:\
formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,u)=>{n+=`<c:pt idx="${u}"><c:v>${d||d===0?d:""}</c\
:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$${q(f+2)}$2:$${q(f+2)}$${t[0].values.
length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,u)=>{
n+=`<c:pt idx="${u}"><c:v>${o.values[u]||o.values[u]===0?o.values[u]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+='<c:smooth \
val="'+(r.lineSmooth?"1":"0")+'"/>',n+="</c:ser>"}),n+="  <c:dLbls>",n+=`    <c:numFmt formatCode="${S(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+=
"    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p><a:pPr>",n+=`        <a:defRPr b="${r.dataLabelFontBold?"1":"0"}" i="${r.dataLabelFontItalic?
"1":"0"}" strike="noStrike" sz="${Math.round((r.dataLabelFontSize||De)*100)}" u="none">`,n+="          <a:solidFill>"+X(r.dataLabelColor||he)+"</a:solidFill>",n+=
'          <a:latin typeface="'+(r.dataLabelFontFace||"Arial")+'"/>',n+="        </a:defRPr>",n+="      </a:pPr></a:p>",n+="    </c:txPr>",r.dataLabelPosition&&
(n+=' <c:dLblPos val="'+r.dataLabelPosition+'"/>'),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatN\
ame val="0"/>',n+='    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='    <c:showPercent val="0"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl\
s>",n+=`<c:axId val="${i}"/><c:axId val="${a}"/>`,n+="</c:"+e+"Chart>";break;case x.BUBBLE:case x.BUBBLE3D:n+="<c:bubbleChart>",n+='<c:varyColors val="0"/>',l=-1,
t.filter((o,f)=>f>0).forEach((o,f)=>{l++,n+="<c:ser>",n+=`  <c:idx val="${f}"/>`,n+=`  <c:order val="${f}"/>`,n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>S\
heet1!$"+q(s+1)+"$1</c:f>",n+='      <c:strCache><c:ptCount val="1"/><c:pt idx="0"><c:v>'+S(o.name)+"</c:v></c:pt></c:strCache>",n+="    </c:strRef>",n+="  </c:\
tx>";{n+="<c:spPr>";let d=r.chartColors[l%r.chartColors.length];d==="transparent"?n+="<a:noFill/>":r.chartColorsOpacity?n+=`<a:solidFill>${X(d,'<a:alpha val="'+
Math.round(r.chartColorsOpacity*1e3).toString()+'"/>')}</a:solidFill>`:n+="<a:solidFill>"+X(d)+"</a:solidFill>",r.lineSize===0?n+="<a:ln><a:noFill/></a:ln>":r.dataBorder?
n+=`<a:ln w="${N(r.dataBorder.pt)}" cap="flat"><a:solidFill>${X(r.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/></a:ln>`:(n+=`<a:ln w="${N(
r.lineSize)}" cap="flat"><a:solidFill>${X(d)}</a:solidFill>`,n+=`<a:prstDash val="${r.lineDash||"solid"}"/><a:round/></a:ln>`),n+=kt(r.shadow,_t),n+="</c:spPr>"}
n+="<c:xVal>",n+="  <c:numRef>",n+=`    <c:f>Sheet1!$A$2:$A$${t[0].values.length+1}</c:f>`,n+="    <c:numCache>",n+="      <c:formatCode>General</c:formatCode>",
n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,u)=>{n+=`<c:pt idx="${u}"><c:v>${d||d===0?d:""}</c:v></c:pt>`}),n+="    </c:numCache>",
n+="  </c:numRef>",n+="</c:xVal>",n+="<c:yVal>",n+="  <c:numRef>",n+=`<c:f>Sheet1!$${q(s+1)}$2:$${q(s+1)}$${t[0].values.length+1}</c:f>`,s++,n+="    <c:numCache\
>",n+="      <c:formatCode>General</c:formatCode>",n+=`      <c:ptCount val="${t[0].values.length}"/>`,t[0].values.forEach((d,u)=>{n+=`<c:pt idx="${u}"><c:v>${o.
values[u]||o.values[u]===0?o.values[u]:""}</c:v></c:pt>`}),n+="    </c:numCache>",n+="  </c:numRef>",n+="</c:yVal>",n+="  <c:bubbleSize>",n+="    <c:numRef>",n+=
`<c:f>Sheet1!$${q(s+1)}$2:$${q(s+1)}$${o.sizes.length+1}</c:f>`,s++,n+="      <c:numCache>",n+="        <c:formatCode>General</c:formatCode>",n+=`           <c:\
ptCount val="${o.sizes.length}"/>`,o.sizes.forEach((d,u)=>{n+=`<c:pt idx="${u}"><c:v>${d||""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="\
  </c:bubbleSize>",n+='  <c:bubble3D val="'+(e===x.BUBBLE3D?"1":"0")+'"/>',n+="</c:ser>"}),n+="<c:dLbls>",n+=`<c:numFmt formatCode="${S(r.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="<c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr>",n+=`<a:defRPr b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" \
strike="noStrike" sz="${Math.round(Math.round(r.dataLabelFontSize||De)*100)}" u="none">`,n+=`<a:solidFill>${X(r.dataLabelColor||he)}</a:solidFill>`,n+=`<a:latin\
 typeface="${r.dataLabelFontFace||"Arial"}"/>`,n+="</a:defRPr></a:pPr></a:p></c:txPr>",r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+=
'<c:showLegendKey val="0"/>',n+=`<c:showVal val="${r.showValue?"1":"0"}"/>`,n+=`<c:showCatName val="0"/><c:showSerName val="${r.showSerName?"1":"0"}"/><c:showPe\
rcent val="0"/><c:showBubbleSize val="0"/>`,n+="<c:extLst>",n+='  <c:ext uri="{CE6537A1-D6FC-4f65-9D91-7224C49458BB}" xmlns:c15="http://schemas.microsoft.com/of\
fice/drawing/2012/chart">',n+='    <c15:showLeaderLines val="'+(r.showLeaderLines?"1":"0")+'"/>',n+="  </c:ext>",n+="</c:extLst>",n+="</c:dLbls>",n+=`<c:axId va\
l="${i}"/><c:axId val="${a}"/>`,n+="</c:bubbleChart>";break;case x.DOUGHNUT:case x.PIE:c=t[0],n+="<c:"+e+"Chart>",n+='  <c:varyColors val="1"/>',n+="<c:ser>",n+=
'  <c:idx val="0"/>',n+='  <c:order val="0"/>',n+="  <c:tx>",n+="    <c:strRef>",n+="      <c:f>Sheet1!$B$1</c:f>",n+="      <c:strCache>",n+='        <c:ptCoun\
t val="1"/>',n+='        <c:pt idx="0"><c:v>'+S(c.name)+"</c:v></c:pt>",n+="      </c:strCache>",n+="    </c:strRef>",n+="  </c:tx>",n+="  <c:spPr>",n+='    <a:\
solidFill><a:schemeClr val="accent1"/></a:solidFill>',n+='    <a:ln w="9525" cap="flat"><a:solidFill><a:srgbClr val="F9F9F9"/></a:solidFill><a:prstDash val="sol\
id"/><a:round/></a:ln>',r.dataNoEffects?n+="<a:effectLst/>":n+=kt(r.shadow,_t),n+="  </c:spPr>",c.labels[0].forEach((o,f)=>{n+="<c:dPt>",n+=` <c:idx val="${f}"/\
>`,n+=' <c:bubble3D val="0"/>',n+=" <c:spPr>",n+=`<a:solidFill>${X(r.chartColors[f+1>r.chartColors.length?Math.floor(Math.random()*r.chartColors.length):f])}</a\
:solidFill>`,r.dataBorder&&(n+=`<a:ln w="${N(r.dataBorder.pt)}" cap="flat"><a:solidFill>${X(r.dataBorder.color)}</a:solidFill><a:prstDash val="solid"/><a:round/\
></a:ln>`),n+=kt(r.shadow,_t),n+="  </c:spPr>",n+="</c:dPt>"}),n+="<c:dLbls>",c.labels[0].forEach((o,f)=>{n+="<c:dLbl>",n+=` <c:idx val="${f}"/>`,n+=`  <c:numFm\
t formatCode="${S(r.dataLabelFormatCode)||"General"}" sourceLinked="0"/>`,n+="  <c:spPr/><c:txPr>",n+="   <a:bodyPr/><a:lstStyle/>",n+="   <a:p><a:pPr>",n+=`   \
<a:defRPr sz="${Math.round((r.dataLabelFontSize||De)*100)}" b="${r.dataLabelFontBold?1:0}" i="${r.dataLabelFontItalic?1:0}" u="none" strike="noStrike">`,n+="   \
 <a:solidFill>"+X(r.dataLabelColor||he)+"</a:solidFill>",n+=`    <a:latin typeface="${r.dataLabelFontFace||"Arial"}"/>`,n+="   </a:defRPr>",n+="      </a:pPr></\
a:p>",n+="    </c:txPr>",e===x.PIE&&r.dataLabelPosition&&(n+=`<c:dLblPos val="${r.dataLabelPosition}"/>`),n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal\
 val="'+(r.showValue?"1":"0")+'"/>',n+='    <c:showCatName val="'+(r.showLabel?"1":"0")+'"/>',n+='    <c:showSerName val="'+(r.showSerName?"1":"0")+'"/>',n+='  \
  <c:showPercent val="'+(r.showPercent?"1":"0")+'"/>',n+='    <c:showBubbleSize val="0"/>',n+="  </c:dLbl>"}),n+=` <c:numFmt formatCode="${S(r.dataLabelFormatCode)||
"General"}" sourceLinked="0"/>`,n+="    <c:txPr>",n+="      <a:bodyPr/>",n+="      <a:lstStyle/>",n+="      <a:p>",n+="        <a:pPr>",n+=`          <a:defRPr \
sz="1800" b="${r.dataLabelFontBold?"1":"0"}" i="${r.dataLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,n+='            <a:solidFill><a:srgbClr val="0000\
00"/></a:solidFill><a:latin typeface="Arial"/>',n+="          </a:defRPr>",n+="        </a:pPr>",n+="      </a:p>",n+="    </c:txPr>",n+=e===x.PIE?'<c:dLblPos v\
al="ctr"/>':"",n+='    <c:showLegendKey val="0"/>',n+='    <c:showVal val="0"/>',n+='    <c:showCatName val="1"/>',n+='    <c:showSerName val="0"/>',n+='    <c:\
showPercent val="1"/>',n+='    <c:showBubbleSize val="0"/>',n+=` <c:showLeaderLines val="${r.showLeaderLines?"1":"0"}"/>`,n+="</c:dLbls>",n+="<c:cat>",n+="  <c:\
strRef>",n+=`    <c:f>Sheet1!$A$2:$A$${c.labels[0].length+1}</c:f>`,n+="    <c:strCache>",n+=`         <c:ptCount val="${c.labels[0].length}"/>`,c.labels[0].forEach(
(o,f)=>{n+=`<c:pt idx="${f}"><c:v>${S(o)}</c:v></c:pt>`}),n+="    </c:strCache>",n+="  </c:strRef>",n+="</c:cat>",n+="  <c:val>",n+="    <c:numRef>",n+=`      <\
c:f>Sheet1!$B$2:$B$${c.labels[0].length+1}</c:f>`,n+="      <c:numCache>",n+=`           <c:ptCount val="${c.labels[0].length}"/>`,c.values.forEach((o,f)=>{n+=`\
<c:pt idx="${f}"><c:v>${o||o===0?o:""}</c:v></c:pt>`}),n+="      </c:numCache>",n+="    </c:numRef>",n+="  </c:val>",n+="  </c:ser>",n+=`  <c:firstSliceAng val=\
"${r.firstSliceAng?Math.round(r.firstSliceAng):0}"/>`,e===x.DOUGHNUT&&(n+=`<c:holeSize val="${typeof r.holeSize=="number"?r.holeSize:"50"}"/>`),n+="</c:"+e+"Cha\
rt>";break;default:n+="";break}return n}function eo(e,t,r){let a="";return e._type===x.SCATTER||e._type===x.BUBBLE||e._type===x.BUBBLE3D?a+="<c:valAx>":a+="<c:"+
(e.catLabelFormatCode?"dateAx":"catAx")+">",a+='  <c:axId val="'+t+'"/>',a+="  <c:scaling>",a+='<c:orientation val="'+(e.catAxisOrientation||(e.barDir==="col","\
minMax"))+'"/>',(e.catAxisMaxVal||e.catAxisMaxVal===0)&&(a+=`<c:max val="${e.catAxisMaxVal}"/>`),(e.catAxisMinVal||e.catAxisMinVal===0)&&(a+=`<c:min val="${e.catAxisMinVal}\
"/>`),a+="</c:scaling>",a+='  <c:delete val="'+(e.catAxisHidden?"1":"0")+'"/>',a+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',a+=e.catGridLine.style!=="\
none"?po(e.catGridLine):"",e.showCatAxisTitle&&(a+=ri({color:e.catAxisTitleColor,fontFace:e.catAxisTitleFontFace,fontSize:e.catAxisTitleFontSize,titleRotate:e.catAxisTitleRotate,
title:e.catAxisTitle||"Axis Title"})),e._type===x.SCATTER||e._type===x.BUBBLE||e._type===x.BUBBLE3D?a+='  <c:numFmt formatCode="'+(e.valAxisLabelFormatCode?S(e.
valAxisLabelFormatCode):"General")+'" sourceLinked="1"/>':a+='  <c:numFmt formatCode="'+(S(e.catLabelFormatCode)||"General")+'" sourceLinked="1"/>',e._type===x.
SCATTER?(a+='  <c:majorTickMark val="none"/>',a+='  <c:minorTickMark val="none"/>',a+='  <c:tickLblPos val="nextTo"/>'):(a+='  <c:majorTickMark val="'+(e.catAxisMajorTickMark||
"out")+'"/>',a+='  <c:minorTickMark val="'+(e.catAxisMinorTickMark||"none")+'"/>',a+='  <c:tickLblPos val="'+(e.catAxisLabelPos||(e.barDir==="col"?"low":"nextTo"))+
'"/>'),a+="  <c:spPr>",a+=`    <a:ln w="${e.catAxisLineSize?N(e.catAxisLineSize):ta}" cap="flat">`,a+=e.catAxisLineShow?"<a:solidFill>"+X(e.catAxisLineColor||Rt.
color)+"</a:solidFill>":"<a:noFill/>",a+='      <a:prstDash val="'+(e.catAxisLineStyle||"solid")+'"/>',a+="      <a:round/>",a+="    </a:ln>",a+="  </c:spPr>",a+=
"  <c:txPr>",e.catAxisLabelRotate?a+=`<a:bodyPr rot="${Pt(e.catAxisLabelRotate)}"/>`:a+="<a:bodyPr/>",a+="    <a:lstStyle/>",a+="    <a:p>",a+="    <a:pPr>",a+=
`      <a:defRPr sz="${Math.round((e.catAxisLabelFontSize||De)*100)}" b="${e.catAxisLabelFontBold?1:0}" i="${e.catAxisLabelFontItalic?1:0}" u="none" strike="noS\
trike">`,a+="      <a:solidFill>"+X(e.catAxisLabelColor||he)+"</a:solidFill>",a+='      <a:latin typeface="'+(e.catAxisLabelFontFace||"Arial")+'"/>',a+="   </a:\
defRPr>",a+="  </a:pPr>",a+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',a+="  </a:p>",a+=" </c:txPr>",a+=' <c:crossAx val="'+r+'"/>',a+=` <c:${typeof e.valAxisCrossesAt==
"number"?"crossesAt":"crosses"} val="${e.valAxisCrossesAt||"autoZero"}"/>`,a+=' <c:auto val="1"/>',a+=' <c:lblAlgn val="ctr"/>',a+=` <c:noMultiLvlLbl val="${e.catAxisMultiLevelLabels?
0:1}"/>`,e.catAxisLabelFrequency&&(a+=' <c:tickLblSkip val="'+e.catAxisLabelFrequency+'"/>'),(e.catLabelFormatCode||e._type===x.SCATTER||e._type===x.BUBBLE||e._type===
x.BUBBLE3D)&&(e.catLabelFormatCode&&(["catAxisBaseTimeUnit","catAxisMajorTimeUnit","catAxisMinorTimeUnit"].forEach(i=>{e[i]&&(typeof e[i]!="string"||!["days","m\
onths","years"].includes(e[i].toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=null)}),e.catAxisBaseTimeUnit&&(a+='<c:bas\
eTimeUnit val="'+e.catAxisBaseTimeUnit.toLowerCase()+'"/>'),e.catAxisMajorTimeUnit&&(a+='<c:majorTimeUnit val="'+e.catAxisMajorTimeUnit.toLowerCase()+'"/>'),e.catAxisMinorTimeUnit&&
(a+='<c:minorTimeUnit val="'+e.catAxisMinorTimeUnit.toLowerCase()+'"/>')),e.catAxisMajorUnit&&(a+=`<c:majorUnit val="${e.catAxisMajorUnit}"/>`),e.catAxisMinorUnit&&
(a+=`<c:minorUnit val="${e.catAxisMinorUnit}"/>`)),e._type===x.SCATTER||e._type===x.BUBBLE||e._type===x.BUBBLE3D?a+="</c:valAx>":a+="</c:"+(e.catLabelFormatCode?
"dateAx":"catAx")+">",a}function to(e,t){let r=t===je?e.barDir==="col"?"l":"b":e.barDir!=="col"?"r":"t";t===Ja&&(r="r");let a=t===je?Kr:io,i="";return i+="<c:va\
lAx>",i+='  <c:axId val="'+t+'"/>',i+="  <c:scaling>",e.valAxisLogScaleBase&&(i+=`<c:logBase val="${e.valAxisLogScaleBase}"/>`),i+='<c:orientation val="'+(e.valAxisOrientation||
(e.barDir==="col","minMax"))+'"/>',(e.valAxisMaxVal||e.valAxisMaxVal===0)&&(i+=`<c:max val="${e.valAxisMaxVal}"/>`),(e.valAxisMinVal||e.valAxisMinVal===0)&&(i+=
`<c:min val="${e.valAxisMinVal}"/>`),i+="  </c:scaling>",i+=`  <c:delete val="${e.valAxisHidden?1:0}"/>`,i+='  <c:axPos val="'+r+'"/>',e.valGridLine.style!=="no\
ne"&&(i+=po(e.valGridLine)),e.showValAxisTitle&&(i+=ri({color:e.valAxisTitleColor,fontFace:e.valAxisTitleFontFace,fontSize:e.valAxisTitleFontSize,titleRotate:e.
valAxisTitleRotate,title:e.valAxisTitle||"Axis Title"})),i+=`<c:numFmt formatCode="${e.valAxisLabelFormatCode?S(e.valAxisLabelFormatCode):"General"}" sourceLink\
ed="0"/>`,e._type===x.SCATTER?(i+='  <c:majorTickMark val="none"/>',i+='  <c:minorTickMark val="none"/>',i+='  <c:tickLblPos val="nextTo"/>'):(i+=' <c:majorTick\
Mark val="'+(e.valAxisMajorTickMark||"out")+'"/>',i+=' <c:minorTickMark val="'+(e.valAxisMinorTickMark||"none")+'"/>',i+=' <c:tickLblPos val="'+(e.valAxisLabelPos||
(e.barDir==="col"?"nextTo":"low"))+'"/>'),i+=" <c:spPr>",i+=`   <a:ln w="${e.valAxisLineSize?N(e.valAxisLineSize):ta}" cap="flat">`,i+=e.valAxisLineShow?"<a:sol\
idFill>"+X(e.valAxisLineColor||Rt.color)+"</a:solidFill>":"<a:noFill/>",i+='     <a:prstDash val="'+(e.valAxisLineStyle||"solid")+'"/>',i+="     <a:round/>",i+=
"   </a:ln>",i+=" </c:spPr>",i+=" <c:txPr>",i+=`  <a:bodyPr${e.valAxisLabelRotate?' rot="'+Pt(e.valAxisLabelRotate).toString()+'"':""}/>`,i+="  <a:lstStyle/>",i+=
"  <a:p>",i+="    <a:pPr>",i+=`      <a:defRPr sz="${Math.round((e.valAxisLabelFontSize||De)*100)}" b="${e.valAxisLabelFontBold?1:0}" i="${e.valAxisLabelFontItalic?
1:0}" u="none" strike="noStrike">`,i+="        <a:solidFill>"+X(e.valAxisLabelColor||he)+"</a:solidFill>",i+='        <a:latin typeface="'+(e.valAxisLabelFontFace||
"Arial")+'"/>',i+="      </a:defRPr>",i+="    </a:pPr>",i+='  <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',i+="  </a:p>",i+=" </c:txPr>",i+=' <c:crossAx val="'+
a+'"/>',typeof e.catAxisCrossesAt=="number"?i+=` <c:crossesAt val="${e.catAxisCrossesAt}"/>`:typeof e.catAxisCrossesAt=="string"?i+=' <c:crosses val="'+e.catAxisCrossesAt+
'"/>':i+=' <c:crosses val="'+(r==="r"||r==="t"?"max":"autoZero")+'"/>',i+=' <c:crossBetween val="'+(e._type===x.SCATTER||Array.isArray(e._type)&&e._type.filter(
A=>A.type===x.AREA).length>0?"midCat":"between")+'"/>',e.valAxisMajorUnit&&(i+=` <c:majorUnit val="${e.valAxisMajorUnit}"/>`),e.valAxisDisplayUnit&&(i+=`<c:disp\
Units><c:builtInUnit val="${e.valAxisDisplayUnit}"/>${e.valAxisDisplayUnitLabel?"<c:dispUnitsLbl/>":""}</c:dispUnits>`),i+="</c:valAx>",i}function f0(e,t,r){let a="";
return a+="<c:serAx>",a+='  <c:axId val="'+t+'"/>',a+='  <c:scaling><c:orientation val="'+(e.serAxisOrientation||(e.barDir==="col","minMax"))+'"/></c:scaling>',
a+='  <c:delete val="'+(e.serAxisHidden?"1":"0")+'"/>',a+='  <c:axPos val="'+(e.barDir==="col"?"b":"l")+'"/>',a+=e.serGridLine.style!=="none"?po(e.serGridLine):
"",e.showSerAxisTitle&&(a+=ri({color:e.serAxisTitleColor,fontFace:e.serAxisTitleFontFace,fontSize:e.serAxisTitleFontSize,titleRotate:e.serAxisTitleRotate,title:e.
serAxisTitle||"Axis Title"})),a+=`  <c:numFmt formatCode="${S(e.serLabelFormatCode)||"General"}" sourceLinked="0"/>`,a+='  <c:majorTickMark val="out"/>',a+='  <\
c:minorTickMark val="none"/>',a+=`  <c:tickLblPos val="${e.serAxisLabelPos||e.barDir==="col"?"low":"nextTo"}"/>`,a+="  <c:spPr>",a+='    <a:ln w="12700" cap="fl\
at">',a+=e.serAxisLineShow?`<a:solidFill>${X(e.serAxisLineColor||Rt.color)}</a:solidFill>`:"<a:noFill/>",a+='      <a:prstDash val="solid"/>',a+="      <a:round\
/>",a+="    </a:ln>",a+="  </c:spPr>",a+="  <c:txPr>",a+="    <a:bodyPr/>",a+="    <a:lstStyle/>",a+="    <a:p>",a+="    <a:pPr>",a+=`    <a:defRPr sz="${Math.round(
(e.serAxisLabelFontSize||De)*100)}" b="${e.serAxisLabelFontBold?"1":"0"}" i="${e.serAxisLabelFontItalic?"1":"0"}" u="none" strike="noStrike">`,a+=`      <a:soli\
dFill>${X(e.serAxisLabelColor||he)}</a:solidFill>`,a+=`      <a:latin typeface="${e.serAxisLabelFontFace||"Arial"}"/>`,a+="   </a:defRPr>",a+="  </a:pPr>",a+=' \
 <a:endParaRPr lang="'+(e.lang||"en-US")+'"/>',a+="  </a:p>",a+=" </c:txPr>",a+=' <c:crossAx val="'+r+'"/>',a+=' <c:crosses val="autoZero"/>',e.serAxisLabelFrequency&&
(a+=' <c:tickLblSkip val="'+e.serAxisLabelFrequency+'"/>'),e.serLabelFormatCode&&(["serAxisBaseTimeUnit","serAxisMajorTimeUnit","serAxisMinorTimeUnit"].forEach(
i=>{e[i]&&(typeof e[i]!="string"||!["days","months","years"].includes(i.toLowerCase()))&&(console.warn(`"${i}" must be one of: 'days','months','years' !`),e[i]=
null)}),e.serAxisBaseTimeUnit&&(a+=` <c:baseTimeUnit  val="${e.serAxisBaseTimeUnit.toLowerCase()}"/>`),e.serAxisMajorTimeUnit&&(a+=` <c:majorTimeUnit val="${e.serAxisMajorTimeUnit.
toLowerCase()}"/>`),e.serAxisMinorTimeUnit&&(a+=` <c:minorTimeUnit val="${e.serAxisMinorTimeUnit.toLowerCase()}"/>`),e.serAxisMajorUnit&&(a+=` <c:majorUnit val=\
"${e.serAxisMajorUnit}"/>`),e.serAxisMinorUnit&&(a+=` <c:minorUnit val="${e.serAxisMinorUnit}"/>`)),a+="</c:serAx>",a}function ri(e,t,r){let a=e.titleAlign==="l\
eft"||e.titleAlign==="right"?`<a:pPr algn="${e.titleAlign.substring(0,1)}">`:"<a:pPr>",i=e.titleRotate?`<a:bodyPr rot="${Pt(e.titleRotate)}"/>`:"<a:bodyPr/>",A=e.
fontSize?`sz="${Math.round(e.fontSize*100)}"`:"",l=e.titleBold?1:0,s="<c:layout/>";if(e.titlePos&&typeof e.titlePos.x=="number"&&typeof e.titlePos.y=="number"){
let c=e.titlePos.x+t,n=e.titlePos.y+r,o=c===0?0:c*(c/5)/10;o>=1&&(o=o/10),o>=.1&&(o=o/10);let f=n===0?0:n*(n/5)/10;f>=1&&(f=f/10),f>=.1&&(f=f/10),s=`<c:layout><\
c:manualLayout><c:xMode val="edge"/><c:yMode val="edge"/><c:x val="${o}"/><c:y val="${f}"/></c:manualLayout></c:layout>`}return`<c:title>
      <c:tx>
        <c:rich>
          ${i}
          <a:lstStyle/>
          <a:p>
            ${a}
            <a:defRPr ${A} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${X(e.color||he)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:defRPr>
          </a:pPr>
          <a:r>
            <a:rPr ${A} b="${l}" i="0" u="none" strike="noStrike">
              <a:solidFill>${X(e.color||he)}</a:solidFill>
              <a:latin typeface="${e.fontFace||"Arial"}"/>
            </a:rPr>
            <a:t>${S(e.title)||""}</a:t>
          </a:r>
        </a:p>
        </c:rich>
      </c:tx>
      ${s}
      <c:overlay val="0"/>
    </c:title>`}function q(e){let t="",r=e-1;return r<=25?t=Jr[r]:t=`${Jr[Math.floor(r/Jr.length-1)]}${Jr[r%Jr.length]}`,t}function kt(e,t){if(e){if(typeof e!="\
object")return console.warn("`shadow` options must be an object. Ex: `{shadow: {type:'none'}}`"),"<a:effectLst/>"}else return"<a:effectLst/>";let r="<a:effectLs\
t>",a=Object.assign(Object.assign({},t),e),i=a.type||"outer",A=N(a.blur),l=N(a.offset),s=Math.round(a.angle*6e4),c=a.color,n=Math.round(a.opacity*1e5),o=a.rotateWithShape?
1:0;return r+=`<a:${i}Shdw sx="100000" sy="100000" kx="0" ky="0"  algn="bl" blurRad="${A}" rotWithShape="${o}" dist="${l}" dir="${s}">`,r+=`<a:srgbClr val="${c}\
">`,r+=`<a:alpha val="${n}"/></a:srgbClr>`,r+=`</a:${i}Shdw>`,r+="</a:effectLst>",r}function po(e){let t="<c:majorGridlines>";return t+=" <c:spPr>",t+=`  <a:ln \
w="${N(e.size||Rt.size)}" cap="${ja(e.cap||Rt.cap)}">`,t+='  <a:solidFill><a:srgbClr val="'+(e.color||Rt.color)+'"/></a:solidFill>',t+='   <a:prstDash val="'+(e.
style||Rt.style)+'"/><a:round/>',t+="  </a:ln>",t+=" </c:spPr>",t+="</c:majorGridlines>",t}function ja(e){if(!e||e==="flat")return"flat";if(e==="square")return"\
sq";if(e==="round")return"rnd";{let t=e;throw new Error(`Invalid chart line cap: ${t}`)}}function ro(e){var t,r;let a=typeof process<"u"&&!!(!((t=process.versions)===
null||t===void 0)&&t.node)&&((r=process.release)===null||r===void 0?void 0:r.name)==="node",i,A,l=a?()=>ye(this,void 0,void 0,function*(){({default:i}=yield import("node:fs")),
{default:A}=yield import("node:https")}):()=>ye(this,void 0,void 0,function*(){});a&&l();let s=[],c=e._relsMedia.filter(o=>o.type!=="online"&&!o.data&&(!o.path||
o.path&&!o.path.includes("preencoded"))),n=[];return c.forEach(o=>{n.includes(o.path)?o.isDuplicate=!0:(o.isDuplicate=!1,n.push(o.path))}),c.filter(o=>!o.isDuplicate).
forEach(o=>{s.push(ye(this,void 0,void 0,function*(){if(A||(yield l()),a&&i&&o.path.indexOf("http")!==0)try{let f=i.readFileSync(o.path);return o.data=Buffer.from(
f).toString("base64"),c.filter(d=>d.isDuplicate&&d.path===o.path).forEach(d=>d.data=o.data),"done"}catch(f){throw o.data=cr,c.filter(d=>d.isDuplicate&&d.path===
o.path).forEach(d=>d.data=o.data),new Error(`ERROR: Unable to read media: "${o.path}"
${String(f)}`)}return a&&A&&o.path.startsWith("http")?yield new Promise((f,d)=>{A.get(o.path,u=>{let h="";u.setEncoding("binary"),u.on("data",p=>h+=p),u.on("end",
()=>{o.data=Buffer.from(h,"binary").toString("base64"),c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=o.data),f("done")}),u.on("error",()=>{o.data=
cr,c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=o.data),d(new Error(`ERROR! Unable to load image (https.get): ${o.path}`))})})}):yield new Promise(
(f,d)=>{let u=new XMLHttpRequest;u.onload=()=>{let h=new FileReader;h.onloadend=()=>{o.data=h.result,c.filter(p=>p.isDuplicate&&p.path===o.path).forEach(p=>p.data=
o.data),o.isSvgPng?Ic(o).then(()=>f("done")).catch(d):f("done")},h.readAsDataURL(u.response)},u.onerror=()=>{o.data=cr,c.filter(h=>h.isDuplicate&&h.path===o.path).
forEach(h=>h.data=o.data),d(new Error(`ERROR! Unable to load image (xhr.onerror): ${o.path}`))},u.open("GET",o.path),u.responseType="blob",u.send()})}))}),e._relsMedia.
filter(o=>o.isSvgPng&&o.data).forEach(o=>{ye(this,void 0,void 0,function*(){a&&!i&&(yield l()),a&&i?(o.data=cr,s.push(Promise.resolve("done"))):s.push(Ic(o))})}),
s}function Ic(e){return ye(this,void 0,void 0,function*(){return yield new Promise((t,r)=>{let a=new Image;a.onload=()=>{a.width+a.height===0&&a.onerror("h/w=0");
let i=document.createElement("CANVAS"),A=i.getContext("2d");i.width=a.width,i.height=a.height,A.drawImage(a,0,0);try{e.data=i.toDataURL(e.type),t("done")}catch(l){
a.onerror(l.toString())}i=null},a.onerror=()=>{e.data=cr,r(new Error(`ERROR! Unable to load image (image.onerror): ${e.path}`))},a.src=typeof e.data=="string"?e.
data:cr})})}var d0={cover:function(e,t){let r=e.h/e.w,i=t.h/t.w>r,A=i?t.h/r:t.w,l=i?t.h:t.w*r,s=Math.round(1e5*.5*(1-t.w/A)),c=Math.round(1e5*.5*(1-t.h/l));return`\
<a:srcRect l="${s}" r="${s}" t="${c}" b="${c}"/><a:stretch/>`},contain:function(e,t){let r=e.h/e.w,i=t.h/t.w>r,A=i?t.w:t.h/r,l=i?t.w*r:t.h,s=Math.round(1e5*.5*(1-
t.w/A)),c=Math.round(1e5*.5*(1-t.h/l));return`<a:srcRect l="${s}" r="${s}" t="${c}" b="${c}"/><a:stretch/>`},crop:function(e,t){let r=t.x,a=e.w-(t.x+t.w),i=t.y,
A=e.h-(t.y+t.h),l=Math.round(1e5*(r/e.w)),s=Math.round(1e5*(a/e.w)),c=Math.round(1e5*(i/e.h)),n=Math.round(1e5*(A/e.h));return`<a:srcRect l="${l}" r="${s}" t="${c}\
" b="${n}"/><a:stretch/>`}};function go(e){var t;let r=e._name?'<p:cSld name="'+e._name+'">':"<p:cSld>",a=1;return e._bkgdImgRid?r+=`<p:bg><p:bgPr><a:blipFill d\
pi="0" rotWithShape="1"><a:blip r:embed="rId${e._bkgdImgRid}"><a:lum/></a:blip><a:srcRect/><a:stretch><a:fillRect/></a:stretch></a:blipFill><a:effectLst/></p:bg\
Pr></p:bg>`:!((t=e.background)===null||t===void 0)&&t.color?r+=`<p:bg><p:bgPr>${be(e.background)}</p:bgPr></p:bg>`:!e.bkgd&&e._name&&e._name===ao&&(r+='<p:bg><p\
:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>'),r+="<p:spTree>",r+='<p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>',
r+='<p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/>',r+='<a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr>',e._slideObjects.forEach(
(i,A)=>{var l,s,c,n,o,f,d,u;let h=0,p=0,b=M("75%","X",e._presLayout),m=0,v,y="",w=null,g=null,B=0,D=0,P=null,_=null,C=(l=i.options)===null||l===void 0?void 0:l.
sizing,L=(s=i.options)===null||s===void 0?void 0:s.rounding;e._slideLayout!==void 0&&e._slideLayout._slideObjects!==void 0&&i.options&&i.options.placeholder&&(v=
e._slideLayout._slideObjects.filter(k=>k.options.placeholder===i.options.placeholder)[0]),i.options=i.options||{},typeof i.options.x<"u"&&(h=M(i.options.x,"X",e.
_presLayout)),typeof i.options.y<"u"&&(p=M(i.options.y,"Y",e._presLayout)),typeof i.options.w<"u"&&(b=M(i.options.w,"X",e._presLayout)),typeof i.options.h<"u"&&
(m=M(i.options.h,"Y",e._presLayout));let U=b,Y=m;switch(v&&((v.options.x||v.options.x===0)&&(h=M(v.options.x,"X",e._presLayout)),(v.options.y||v.options.y===0)&&
(p=M(v.options.y,"Y",e._presLayout)),(v.options.w||v.options.w===0)&&(b=M(v.options.w,"X",e._presLayout)),(v.options.h||v.options.h===0)&&(m=M(v.options.h,"Y",e.
_presLayout))),i.options.flipH&&(y+=' flipH="1"'),i.options.flipV&&(y+=' flipV="1"'),i.options.rotate&&(y+=` rot="${Pt(i.options.rotate)}"`),i._type){case F.table:
if(w=i.arrTabRows,g=i.options,B=0,D=0,w[0].forEach(k=>{P=k.options||null,B+=P?.colspan?Number(P.colspan):1}),_=`<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\
"${a*e._slideNum+1}" name="${i.options.objectName}"/>`,_+='<p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr>  <p:nvPr><p:extLst><p:ext\
 uri="{D42A27DB-BD31-4B8C-83A1-F6EECF244321}"><p14:modId xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" val="1579011935"/></p:ext></p:extL\
st></p:nvPr></p:nvGraphicFramePr>',_+=`<p:xfrm><a:off x="${h||(h===0?0:T)}" y="${p||(p===0?0:T)}"/><a:ext cx="${b||(b===0?0:T)}" cy="${m||T}"/></p:xfrm>`,_+='<a\
:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table"><a:tbl><a:tblPr/>',Array.isArray(g.colW)){_+="<a:tblGrid>";for(let k=0;k<B;k++){
let I=z(g.colW[k]);(I==null||isNaN(I))&&(I=(typeof i.options.w=="number"?i.options.w:1)/B),_+=`<a:gridCol w="${Math.round(I)}"/>`}_+="</a:tblGrid>"}else{D=g.colW?
g.colW:T,i.options.w&&!g.colW&&(D=Math.round((typeof i.options.w=="number"?i.options.w:1)/B)),_+="<a:tblGrid>";for(let k=0;k<B;k++)_+=`<a:gridCol w="${D}"/>`;_+=
"</a:tblGrid>"}w.forEach(k=>{var I,E;for(let G=0;G<k.length;){let V=k[G],we=(I=V.options)===null||I===void 0?void 0:I.colspan,Ue=(E=V.options)===null||E===void 0?
void 0:E.rowspan;if(we&&we>1){let Oe=new Array(we-1).fill(void 0).map(()=>({_type:F.tablecell,options:{rowspan:Ue},_hmerge:!0}));k.splice(G+1,0,...Oe),G+=we}else
G+=1}}),w.forEach((k,I)=>{let E=w[I+1];E&&k.forEach((G,V)=>{var we,Ue;let Oe=G._rowContinue||((we=G.options)===null||we===void 0?void 0:we.rowspan),ur=(Ue=G.options)===
null||Ue===void 0?void 0:Ue.colspan,ie=G._hmerge;if(Oe&&Oe>1){let ra={_type:F.tablecell,options:{colspan:ur},_rowContinue:Oe-1,_vmerge:!0,_hmerge:ie};E.splice(V,
0,ra)}})}),w.forEach((k,I)=>{let E=0;Array.isArray(g.rowH)&&g.rowH[I]?E=z(Number(g.rowH[I])):g.rowH&&!isNaN(Number(g.rowH))?E=z(Number(g.rowH)):(i.options.cy||i.
options.h)&&(E=Math.round((i.options.h?z(i.options.h):typeof i.options.cy=="number"?i.options.cy:1)/w.length)),_+=`<a:tr h="${E}">`,k.forEach(G=>{var V,we,Ue,Oe,
ur;let ie=G,ra={rowSpan:((V=ie.options)===null||V===void 0?void 0:V.rowspan)>1?ie.options.rowspan:void 0,gridSpan:((we=ie.options)===null||we===void 0?void 0:we.
colspan)>1?ie.options.colspan:void 0,vMerge:ie._vmerge?1:void 0,hMerge:ie._hmerge?1:void 0},hr=Object.keys(ra).map(j=>[j,ra[j]]).filter(([,j])=>!!j).map(([j,of])=>`${String(
j)}="${String(of)}"`).join(" ");if(hr&&(hr=" "+hr),ie._hmerge||ie._vmerge){_+=`<a:tc${hr}><a:tcPr/></a:tc>`;return}let ee=ie.options||{};ie.options=ee,["align",
"bold","border","color","fill","fontFace","fontSize","margin","textDirection","underline","valign"].forEach(j=>{g[j]&&!ee[j]&&ee[j]!==0&&(ee[j]=g[j])});let rf=ee.
valign?` anchor="${ee.valign.replace(/^c$/i,"ctr").replace(/^m$/i,"ctr").replace("center","ctr").replace("middle","ctr").replace("top","t").replace("btm","b").replace(
"bottom","b")}"`:"",af=ee.textDirection&&ee.textDirection!=="horz"?` vert="${ee.textDirection}"`:"",aa=!((Oe=(Ue=ie._optImp)===null||Ue===void 0?void 0:Ue.fill)===
null||Oe===void 0)&&Oe.color?ie._optImp.fill.color:!((ur=ie._optImp)===null||ur===void 0)&&ur.fill&&typeof ie._optImp.fill=="string"?ie._optImp.fill:"";aa=aa||ee.
fill?ee.fill:"";let nf=aa?be(aa):"",le=ee.margin===0||ee.margin?ee.margin:Oc;!Array.isArray(le)&&typeof le=="number"&&(le=[le,le,le,le]);let ii="";le[0]>=1?ii=`\
 marL="${N(le[3])}" marR="${N(le[1])}" marT="${N(le[0])}" marB="${N(le[2])}"`:ii=` marL="${z(le[3])}" marR="${z(le[1])}" marT="${z(le[0])}" marB="${z(le[2])}"`,
_+=`<a:tc${hr}>${Uc(ie)}<a:tcPr${ii}${rf}${af}>`,ee.border&&Array.isArray(ee.border)&&[{idx:3,name:"lnL"},{idx:1,name:"lnR"},{idx:0,name:"lnT"},{idx:2,name:"lnB"}].
forEach(j=>{ee.border[j.idx].type!=="none"?(_+=`<a:${j.name} w="${N(ee.border[j.idx].pt)}" cap="flat" cmpd="sng" algn="ctr">`,_+=`<a:solidFill>${X(ee.border[j.idx].
color)}</a:solidFill>`,_+=`<a:prstDash val="${ee.border[j.idx].type==="dash"?"sysDash":"solid"}"/><a:round/><a:headEnd type="none" w="med" len="med"/><a:tailEnd\
 type="none" w="med" len="med"/>`,_+=`</a:${j.name}>`):_+=`<a:${j.name} w="0" cap="flat" cmpd="sng" algn="ctr"><a:noFill/></a:${j.name}>`}),_+=nf,_+="  </a:tcPr\
>",_+=" </a:tc>"}),_+="</a:tr>"}),_+="      </a:tbl>",_+="    </a:graphicData>",_+="  </a:graphic>",_+="</p:graphicFrame>",r+=_,a++;break;case F.text:case F.placeholder:
if(!i.options.line&&m===0&&(m=T*.3),i.options._bodyProp||(i.options._bodyProp={}),i.options.margin&&Array.isArray(i.options.margin)?(i.options._bodyProp.lIns=N(
i.options.margin[0]||0),i.options._bodyProp.rIns=N(i.options.margin[1]||0),i.options._bodyProp.bIns=N(i.options.margin[2]||0),i.options._bodyProp.tIns=N(i.options.
margin[3]||0)):typeof i.options.margin=="number"&&(i.options._bodyProp.lIns=N(i.options.margin),i.options._bodyProp.rIns=N(i.options.margin),i.options._bodyProp.
bIns=N(i.options.margin),i.options._bodyProp.tIns=N(i.options.margin)),r+="<p:sp>",r+=`<p:nvSpPr><p:cNvPr id="${A+2}" name="${i.options.objectName}">`,!((c=i.options.
hyperlink)===null||c===void 0)&&c.url&&(r+=`<a:hlinkClick r:id="rId${i.options.hyperlink._rId}" tooltip="${i.options.hyperlink.tooltip?S(i.options.hyperlink.tooltip):
""}"/>`),!((n=i.options.hyperlink)===null||n===void 0)&&n.slide&&(r+=`<a:hlinkClick r:id="rId${i.options.hyperlink._rId}" tooltip="${i.options.hyperlink.tooltip?
S(i.options.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),r+="</p:cNvPr>",r+="<p:cNvSpPr"+(!((o=i.options)===null||o===void 0)&&o.isTextBox?' txB\
ox="1"/>':"/>"),r+=`<p:nvPr>${i._type==="placeholder"?Za(i):Za(v)}</p:nvPr>`,r+="</p:nvSpPr><p:spPr>",r+=`<a:xfrm${y}>`,r+=`<a:off x="${h}" y="${p}"/>`,r+=`<a:e\
xt cx="${b}" cy="${m}"/></a:xfrm>`,i.shape==="custGeom")r+="<a:custGeom><a:avLst />",r+="<a:gdLst>",r+="</a:gdLst>",r+="<a:ahLst />",r+="<a:cxnLst>",r+="</a:cxn\
Lst>",r+='<a:rect l="l" t="t" r="r" b="b" />',r+="<a:pathLst>",r+=`<a:path w="${b}" h="${m}">`,(f=i.options.points)===null||f===void 0||f.forEach((k,I)=>{if("cu\
rve"in k)switch(k.curve.type){case"arc":r+=`<a:arcTo hR="${M(k.curve.hR,"Y",e._presLayout)}" wR="${M(k.curve.wR,"X",e._presLayout)}" stAng="${Pt(k.curve.stAng)}\
" swAng="${Pt(k.curve.swAng)}" />`;break;case"cubic":r+=`<a:cubicBezTo>
									<a:pt x="${M(k.curve.x1,"X",e._presLayout)}" y="${M(k.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${M(k.curve.x2,"X",e._presLayout)}" y="${M(k.curve.y2,"Y",e._presLayout)}" />
									<a:pt x="${M(k.x,"X",e._presLayout)}" y="${M(k.y,"Y",e._presLayout)}" />
									</a:cubicBezTo>`;break;case"quadratic":r+=`<a:quadBezTo>
									<a:pt x="${M(k.curve.x1,"X",e._presLayout)}" y="${M(k.curve.y1,"Y",e._presLayout)}" />
									<a:pt x="${M(k.x,"X",e._presLayout)}" y="${M(k.y,"Y",e._presLayout)}" />
									</a:quadBezTo>`;break}else"close"in k?r+="<a:close />":k.moveTo||I===0?r+=`<a:moveTo><a:pt x="${M(k.x,"X",e._presLayout)}" y="${M(k.y,"Y",e._presLayout)}\
" /></a:moveTo>`:r+=`<a:lnTo><a:pt x="${M(k.x,"X",e._presLayout)}" y="${M(k.y,"Y",e._presLayout)}" /></a:lnTo>`}),r+="</a:path>",r+="</a:pathLst>",r+="</a:custG\
eom>";else{if(r+='<a:prstGeom prst="'+i.shape+'"><a:avLst>',i.options.rectRadius)r+=`<a:gd name="adj" fmla="val ${Math.round(i.options.rectRadius*T*1e5/Math.min(
b,m))}"/>`;else if(i.options.angleRange){for(let k=0;k<2;k++){let I=i.options.angleRange[k];r+=`<a:gd name="adj${k+1}" fmla="val ${Pt(I)}" />`}i.options.arcThicknessRatio&&
(r+=`<a:gd name="adj3" fmla="val ${Math.round(i.options.arcThicknessRatio*5e4)}" />`)}r+="</a:avLst></a:prstGeom>"}r+=i.options.fill?be(i.options.fill):"<a:noFi\
ll/>",i.options.line&&(r+=i.options.line.width?`<a:ln w="${N(i.options.line.width)}">`:"<a:ln>",i.options.line.color&&(r+=be(i.options.line)),i.options.line.dashType&&
(r+=`<a:prstDash val="${i.options.line.dashType}"/>`),i.options.line.beginArrowType&&(r+=`<a:headEnd type="${i.options.line.beginArrowType}"/>`),i.options.line.
endArrowType&&(r+=`<a:tailEnd type="${i.options.line.endArrowType}"/>`),r+="</a:ln>"),i.options.shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.
options.shadow.type||"outer",i.options.shadow.blur=N(i.options.shadow.blur||8),i.options.shadow.offset=N(i.options.shadow.offset||4),i.options.shadow.angle=Math.
round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||
Ec.color,r+="<a:effectLst>",r+=` <a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="outer"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape\
="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.shadow.angle}">`,r+=` <a:srgbClr val="${i.options.shadow.color}"\
>`,r+=` <a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,r+=" </a:outerShdw>",r+="</a:effectLst>"),r+="</p:spPr>",r+=Uc(i),r+="</p:sp>";break;case F.image:
if(r+="<p:pic>",r+="  <p:nvPicPr>",r+=`<p:cNvPr id="${A+2}" name="${i.options.objectName}" descr="${S(i.options.altText||i.image)}">`,!((d=i.hyperlink)===null||
d===void 0)&&d.url&&(r+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?S(i.hyperlink.tooltip):""}"/>`),!((u=i.hyperlink)===null||u===
void 0)&&u.slide&&(r+=`<a:hlinkClick r:id="rId${i.hyperlink._rId}" tooltip="${i.hyperlink.tooltip?S(i.hyperlink.tooltip):""}" action="ppaction://hlinksldjump"/>`),
r+="    </p:cNvPr>",r+='    <p:cNvPicPr><a:picLocks noChangeAspect="1"/></p:cNvPicPr>',r+="    <p:nvPr>"+Za(v)+"</p:nvPr>",r+="  </p:nvPicPr>",r+="<p:blipFill>",
(e._relsMedia||[]).filter(k=>k.rId===i.imageRid)[0]&&(e._relsMedia||[]).filter(k=>k.rId===i.imageRid)[0].extn==="svg"?(r+=`<a:blip r:embed="rId${i.imageRid-1}">`,
r+=i.options.transparency?` <a:alphaModFix amt="${Math.round((100-i.options.transparency)*1e3)}"/>`:"",r+=" <a:extLst>",r+='  <a:ext uri="{96DAC541-7B7A-43D3-8B\
79-37D633B846F1}">',r+=`   <asvg:svgBlip xmlns:asvg="http://schemas.microsoft.com/office/drawing/2016/SVG/main" r:embed="rId${i.imageRid}"/>`,r+="  </a:ext>",r+=
" </a:extLst>",r+="</a:blip>"):(r+=`<a:blip r:embed="rId${i.imageRid}">`,r+=i.options.transparency?`<a:alphaModFix amt="${Math.round((100-i.options.transparency)*
1e3)}"/>`:"",r+="</a:blip>"),C?.type){let k=C.w?M(C.w,"X",e._presLayout):b,I=C.h?M(C.h,"Y",e._presLayout):m,E=M(C.x||0,"X",e._presLayout),G=M(C.y||0,"Y",e._presLayout);
r+=d0[C.type]({w:U,h:Y},{w:k,h:I,x:E,y:G}),U=k,Y=I}else r+="  <a:stretch><a:fillRect/></a:stretch>";r+="</p:blipFill>",r+="<p:spPr>",r+=" <a:xfrm"+y+">",r+=`  <\
a:off x="${h}" y="${p}"/>`,r+=`  <a:ext cx="${U}" cy="${Y}"/>`,r+=" </a:xfrm>",r+=` <a:prstGeom prst="${L?"ellipse":"rect"}"><a:avLst/></a:prstGeom>`,i.options.
shadow&&i.options.shadow.type!=="none"&&(i.options.shadow.type=i.options.shadow.type||"outer",i.options.shadow.blur=N(i.options.shadow.blur||8),i.options.shadow.
offset=N(i.options.shadow.offset||4),i.options.shadow.angle=Math.round((i.options.shadow.angle||270)*6e4),i.options.shadow.opacity=Math.round((i.options.shadow.
opacity||.75)*1e5),i.options.shadow.color=i.options.shadow.color||Ec.color,r+="<a:effectLst>",r+=`<a:${i.options.shadow.type}Shdw ${i.options.shadow.type==="out\
er"?'sx="100000" sy="100000" kx="0" ky="0" algn="bl" rotWithShape="0"':""} blurRad="${i.options.shadow.blur}" dist="${i.options.shadow.offset}" dir="${i.options.
shadow.angle}">`,r+=`<a:srgbClr val="${i.options.shadow.color}">`,r+=`<a:alpha val="${i.options.shadow.opacity}"/></a:srgbClr>`,r+=`</a:${i.options.shadow.type}\
Shdw>`,r+="</a:effectLst>"),r+="</p:spPr>",r+="</p:pic>";break;case F.media:i.mtype==="online"?(r+="<p:pic>",r+=" <p:nvPicPr>",r+=`<p:cNvPr id="${i.mediaRid+2}"\
 name="${i.options.objectName}"/>`,r+=" <p:cNvPicPr/>",r+=" <p:nvPr>",r+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,r+=" </p:nvPr>",r+=" </p:nvPicPr>",r+=` <p\
:blipFill><a:blip r:embed="rId${i.mediaRid+1}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,r+=" <p:spPr>",r+=`  <a:xfrm${y}><a:off x="${h}" y="${p}"/><a\
:ext cx="${b}" cy="${m}"/></a:xfrm>`,r+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',r+=" </p:spPr>",r+="</p:pic>"):(r+="<p:pic>",r+=" <p:nvPicPr>",r+=`<\
p:cNvPr id="${i.mediaRid+2}" name="${i.options.objectName}"><a:hlinkClick r:id="" action="ppaction://media"/></p:cNvPr>`,r+=' <p:cNvPicPr><a:picLocks noChangeAs\
pect="1"/></p:cNvPicPr>',r+=" <p:nvPr>",r+=`  <a:videoFile r:link="rId${i.mediaRid}"/>`,r+="  <p:extLst>",r+='   <p:ext uri="{DAA4B4D4-6D71-4841-9C94-3DE7FCFB92\
30}">',r+=`    <p14:media xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main" r:embed="rId${i.mediaRid+1}"/>`,r+="   </p:ext>",r+="  </p:extLst\
>",r+=" </p:nvPr>",r+=" </p:nvPicPr>",r+=` <p:blipFill><a:blip r:embed="rId${i.mediaRid+2}"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>`,r+=" <p:spPr>",r+=
`  <a:xfrm${y}><a:off x="${h}" y="${p}"/><a:ext cx="${b}" cy="${m}"/></a:xfrm>`,r+='  <a:prstGeom prst="rect"><a:avLst/></a:prstGeom>',r+=" </p:spPr>",r+="</p:p\
ic>");break;case F.chart:r+="<p:graphicFrame>",r+=" <p:nvGraphicFramePr>",r+=`   <p:cNvPr id="${A+2}" name="${i.options.objectName}" descr="${S(i.options.altText||
"")}"/>`,r+="   <p:cNvGraphicFramePr/>",r+=`   <p:nvPr>${Za(v)}</p:nvPr>`,r+=" </p:nvGraphicFramePr>",r+=` <p:xfrm><a:off x="${h}" y="${p}"/><a:ext cx="${b}" cy\
="${m}"/></p:xfrm>`,r+=' <a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">',r+='  <a:graphicData uri="http://schemas.openxmlformats.or\
g/drawingml/2006/chart">',r+=`   <c:chart r:id="rId${i.chartRid}" xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"/>`,r+="  </a:graphicData>",r+=
" </a:graphic>",r+="</p:graphicFrame>";break;default:r+="";break}}),e._slideNumberProps&&(e._slideNumberProps.align||(e._slideNumberProps.align="left"),r+="<p:s\
p>",r+=" <p:nvSpPr>",r+='  <p:cNvPr id="25" name="Slide Number Placeholder 0"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr>',r+='  <p:nvPr><p:ph type="sldNum" \
sz="quarter" idx="4294967295"/></p:nvPr>',r+=" </p:nvSpPr>",r+=" <p:spPr>",r+=`<a:xfrm><a:off x="${M(e._slideNumberProps.x,"X",e._presLayout)}" y="${M(e._slideNumberProps.
y,"Y",e._presLayout)}"/><a:ext cx="${e._slideNumberProps.w?M(e._slideNumberProps.w,"X",e._presLayout):"800000"}" cy="${e._slideNumberProps.h?M(e._slideNumberProps.
h,"Y",e._presLayout):"300000"}"/></a:xfrm> <a:prstGeom prst="rect"><a:avLst/></a:prstGeom> <a:extLst><a:ext uri="{C572A759-6A51-4108-AA02-DFA0A04FC94B}"><ma14:w\
rappingTextBoxFlag val="0" xmlns:ma14="http://schemas.microsoft.com/office/mac/drawingml/2011/main"/></a:ext></a:extLst></p:spPr>`,r+="<p:txBody>",r+="<a:bodyPr",
e._slideNumberProps.margin&&Array.isArray(e._slideNumberProps.margin)?(r+=` lIns="${N(e._slideNumberProps.margin[3]||0)}"`,r+=` tIns="${N(e._slideNumberProps.margin[0]||
0)}"`,r+=` rIns="${N(e._slideNumberProps.margin[1]||0)}"`,r+=` bIns="${N(e._slideNumberProps.margin[2]||0)}"`):typeof e._slideNumberProps.margin=="number"&&(r+=
` lIns="${N(e._slideNumberProps.margin||0)}"`,r+=` tIns="${N(e._slideNumberProps.margin||0)}"`,r+=` rIns="${N(e._slideNumberProps.margin||0)}"`,r+=` bIns="${N(e.
_slideNumberProps.margin||0)}"`),e._slideNumberProps.valign&&(r+=` anchor="${e._slideNumberProps.valign.replace("top","t").replace("middle","ctr").replace("bott\
om","b")}"`),r+="/>",r+="  <a:lstStyle><a:lvl1pPr>",(e._slideNumberProps.fontFace||e._slideNumberProps.fontSize||e._slideNumberProps.color)&&(r+=`<a:defRPr sz="${Math.
round((e._slideNumberProps.fontSize||12)*100)}">`,e._slideNumberProps.color&&(r+=be(e._slideNumberProps.color)),e._slideNumberProps.fontFace&&(r+=`<a:latin type\
face="${e._slideNumberProps.fontFace}"/><a:ea typeface="${e._slideNumberProps.fontFace}"/><a:cs typeface="${e._slideNumberProps.fontFace}"/>`),r+="</a:defRPr>"),
r+="</a:lvl1pPr></a:lstStyle>",r+="<a:p>",e._slideNumberProps.align.startsWith("l")?r+='<a:pPr algn="l"/>':e._slideNumberProps.align.startsWith("c")?r+='<a:pPr \
algn="ctr"/>':e._slideNumberProps.align.startsWith("r")?r+='<a:pPr algn="r"/>':r+='<a:pPr algn="l"/>',r+=`<a:fld id="${Gc}" type="slidenum"><a:rPr b="${e._slideNumberProps.
bold?1:0}" lang="en-US"/>`,r+=`<a:t>${e._slideNum}</a:t></a:fld><a:endParaRPr lang="en-US"/></a:p>`,r+="</p:txBody></p:sp>"),r+="</p:spTree>",r+="</p:cSld>",r}function mo(e,t){
let r=0,a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+ne+'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">';return e.
_rels.forEach(i=>{r=Math.max(r,i.rId),i.type.toLowerCase().includes("hyperlink")?i.data==="slide"?a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxm\
lformats.org/officeDocument/2006/relationships/slide" Target="slide${i.Target}.xml"/>`:a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.or\
g/officeDocument/2006/relationships/hyperlink" Target="${i.Target}" TargetMode="External"/>`:i.type.toLowerCase().includes("notesSlide")&&(a+=`<Relationship Id=\
"rId${i.rId}" Target="${i.Target}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"/>`)}),(e._relsChart||[]).forEach(i=>{r=
Math.max(r,i.rId),a+=`<Relationship Id="rId${i.rId}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chart" Target="${i.Target}"/>`}),
(e._relsMedia||[]).forEach(i=>{let A=i.rId.toString();r=Math.max(r,i.rId),i.type.toLowerCase().includes("image")?a+='<Relationship Id="rId'+A+'" Type="http://sc\
hemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("audio")?a.includes(' Target="'+i.Target+
'"')?a+='<Relationship Id="rId'+A+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':a+='<Relationship Id="rId'+A+'\
" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/audio" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("video")?a.includes(' \
Target="'+i.Target+'"')?a+='<Relationship Id="rId'+A+'" Type="http://schemas.microsoft.com/office/2007/relationships/media" Target="'+i.Target+'"/>':a+='<Relati\
onship Id="rId'+A+'" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/video" Target="'+i.Target+'"/>':i.type.toLowerCase().includes("on\
line")&&(a.includes(' Target="'+i.Target+'"')?a+='<Relationship Id="rId'+A+'" Type="http://schemas.microsoft.com/office/2007/relationships/image" Target="'+i.Target+
'"/>':a+='<Relationship Id="rId'+A+'" Target="'+i.Target+'" TargetMode="External" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/vide\
o"/>')}),t.forEach((i,A)=>{a+=`<Relationship Id="rId${r+A+1}" Type="${i.type}" Target="${i.target}"/>`}),a+="</Relationships>",a}function zc(e,t){var r,a;let i="",
A="",l="",s="",c=t?"a:lvl1pPr":"a:pPr",n=N(Zp),o=`<${c}${e.options.rtlMode?' rtl="1" ':""}`;{if(e.options.align)switch(e.options.align){case"left":o+=' algn="l"';
break;case"right":o+=' algn="r"';break;case"center":o+=' algn="ctr"';break;case"justify":o+=' algn="just"';break;default:o+="";break}if(e.options.lineSpacing?A=
`<a:lnSpc><a:spcPts val="${Math.round(e.options.lineSpacing*100)}"/></a:lnSpc>`:e.options.lineSpacingMultiple&&(A=`<a:lnSpc><a:spcPct val="${Math.round(e.options.
lineSpacingMultiple*1e5)}"/></a:lnSpc>`),e.options.indentLevel&&!isNaN(Number(e.options.indentLevel))&&e.options.indentLevel>0&&(o+=` lvl="${e.options.indentLevel}\
"`),e.options.paraSpaceBefore&&!isNaN(Number(e.options.paraSpaceBefore))&&e.options.paraSpaceBefore>0&&(l+=`<a:spcBef><a:spcPts val="${Math.round(e.options.paraSpaceBefore*
100)}"/></a:spcBef>`),e.options.paraSpaceAfter&&!isNaN(Number(e.options.paraSpaceAfter))&&e.options.paraSpaceAfter>0&&(l+=`<a:spcAft><a:spcPts val="${Math.round(
e.options.paraSpaceAfter*100)}"/></a:spcAft>`),typeof e.options.bullet=="object")if(!((a=(r=e?.options)===null||r===void 0?void 0:r.bullet)===null||a===void 0)&&
a.indent&&(n=N(e.options.bullet.indent)),e.options.bullet.type)e.options.bullet.type.toString().toLowerCase()==="number"&&(o+=` marL="${e.options.indentLevel&&e.
options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buFont typeface="+mj-lt"/><a:buAutoNum type="${e.options.bullet.
style||"arabicPeriod"}" startAt="${e.options.bullet.numberStartAt||e.options.bullet.startAt||"1"}"/>`);else if(e.options.bullet.characterCode){let f=`&#x${e.options.
bullet.characterCode};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.characterCode)||(console.warn("Warning: `bullet.characterCode should be a 4-digit unicode chara\
tcer (ex: 22AB)`!"),f=sr.DEFAULT),o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i='<a:buSzPct val="1\
00000"/><a:buChar char="'+f+'"/>'}else if(e.options.bullet.code){let f=`&#x${e.options.bullet.code};`;/^[0-9A-Fa-f]{4}$/.test(e.options.bullet.code)||(console.warn(
"Warning: `bullet.code should be a 4-digit hex code (ex: 22AB)`!"),f=sr.DEFAULT),o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i='<a:buSzPct val="100000"/><a:buChar char="'+f+'"/>'}else o+=` marL="${e.options.indentLevel&&e.options.indentLevel>0?n+n*e.options.indentLevel:
n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${sr.DEFAULT}"/>`;else e.options.bullet?(o+=` marL="${e.options.indentLevel&&e.options.indentLevel>
0?n+n*e.options.indentLevel:n}" indent="-${n}"`,i=`<a:buSzPct val="100000"/><a:buChar char="${sr.DEFAULT}"/>`):e.options.bullet||(o+=' indent="0" marL="0"',i="<\
a:buNone/>");e.options.tabStops&&Array.isArray(e.options.tabStops)&&(s=`<a:tabLst>${e.options.tabStops.map(d=>`<a:tab pos="${z(d.position||1)}" algn="${d.alignment||
"l"}"/>`).join("")}</a:tabLst>`),o+=">"+A+l+i+s,t&&(o+=Hc(e.options,!0)),o+="</"+c+">"}return o}function Hc(e,t){var r;let a="",i=t?"a:defRPr":"a:rPr";if(a+="<"+
i+' lang="'+(e.lang?e.lang:"en-US")+'"'+(e.lang?' altLang="en-US"':""),a+=e.fontSize?` sz="${Math.round(e.fontSize*100)}"`:"",a+=e?.bold?` b="${e.bold?"1":"0"}"`:
"",a+=e?.italic?` i="${e.italic?"1":"0"}"`:"",a+=e?.strike?` strike="${typeof e.strike=="string"?e.strike:"sngStrike"}"`:"",typeof e.underline=="object"&&(!((r=
e.underline)===null||r===void 0)&&r.style)?a+=` u="${e.underline.style}"`:typeof e.underline=="string"?a+=` u="${String(e.underline)}"`:e.hyperlink&&(a+=' u="sn\
g"'),e.baseline?a+=` baseline="${Math.round(e.baseline*50)}"`:e.subscript?a+=' baseline="-40000"':e.superscript&&(a+=' baseline="30000"'),a+=e.charSpacing?` spc\
="${Math.round(e.charSpacing*100)}" kern="0"`:"",a+=' dirty="0">',(e.color||e.fontFace||e.outline||typeof e.underline=="object"&&e.underline.color)&&(e.outline&&
typeof e.outline=="object"&&(a+=`<a:ln w="${N(e.outline.size||.75)}">${be(e.outline.color||"FFFFFF")}</a:ln>`),e.color&&(a+=be({color:e.color,transparency:e.transparency})),
e.highlight&&(a+=`<a:highlight>${X(e.highlight)}</a:highlight>`),typeof e.underline=="object"&&e.underline.color&&(a+=`<a:uFill>${be(e.underline.color)}</a:uFil\
l>`),e.glow&&(a+=`<a:effectLst>${e0(e.glow,Kp)}</a:effectLst>`),e.fontFace&&(a+=`<a:latin typeface="${e.fontFace}" pitchFamily="34" charset="0"/><a:ea typeface=\
"${e.fontFace}" pitchFamily="34" charset="-122"/><a:cs typeface="${e.fontFace}" pitchFamily="34" charset="-120"/>`)),e.hyperlink){if(typeof e.hyperlink!="object")
throw new Error("ERROR: text `hyperlink` option should be an object. Ex: `hyperlink:{url:'https://github.com'}` ");if(!e.hyperlink.url&&!e.hyperlink.slide)throw new Error(
"ERROR: 'hyperlink requires either `url` or `slide`'");e.hyperlink.url?a+=`<a:hlinkClick r:id="rId${e.hyperlink._rId}" invalidUrl="" action="" tgtFrame="" toolt\
ip="${e.hyperlink.tooltip?S(e.hyperlink.tooltip):""}" history="1" highlightClick="0" endSnd="0"${e.color?">":"/>"}`:e.hyperlink.slide&&(a+=`<a:hlinkClick r:id="\
rId${e.hyperlink._rId}" action="ppaction://hlinksldjump" tooltip="${e.hyperlink.tooltip?S(e.hyperlink.tooltip):""}"${e.color?">":"/>"}`),e.color&&(a+=" <a:extLs\
t>",a+='  <a:ext uri="{A12FA001-AC4F-418D-AE19-62706E023703}">',a+='   <ahyp:hlinkClr xmlns:ahyp="http://schemas.microsoft.com/office/drawing/2018/hyperlinkcolo\
r" val="tx"/>',a+="  </a:ext>",a+=" </a:extLst>",a+="</a:hlinkClick>")}return a+=`</${i}>`,a}function u0(e){return e.text?`<a:r>${Hc(e.options,!1)}<a:t>${S(e.text)}\
</a:t></a:r>`:""}function h0(e){let t="<a:bodyPr";return e&&e._type===F.text&&e.options._bodyProp?(t+=e.options._bodyProp.wrap?' wrap="square"':' wrap="none"',(e.
options._bodyProp.lIns||e.options._bodyProp.lIns===0)&&(t+=` lIns="${e.options._bodyProp.lIns}"`),(e.options._bodyProp.tIns||e.options._bodyProp.tIns===0)&&(t+=
` tIns="${e.options._bodyProp.tIns}"`),(e.options._bodyProp.rIns||e.options._bodyProp.rIns===0)&&(t+=` rIns="${e.options._bodyProp.rIns}"`),(e.options._bodyProp.
bIns||e.options._bodyProp.bIns===0)&&(t+=` bIns="${e.options._bodyProp.bIns}"`),t+=' rtlCol="0"',e.options._bodyProp.anchor&&(t+=' anchor="'+e.options._bodyProp.
anchor+'"'),e.options._bodyProp.vert&&(t+=' vert="'+e.options._bodyProp.vert+'"'),t+=">",e.options.fit&&(e.options.fit==="none"?t+="":e.options.fit==="shrink"?t+=
"<a:normAutofit/>":e.options.fit==="resize"&&(t+="<a:spAutoFit/>")),e.options.shrinkText&&(t+="<a:normAutofit/>"),t+=e.options._bodyProp.autoFit?"<a:spAutoFit/>":
"",t+="</a:bodyPr>"):(t+=' wrap="square" rtlCol="0">',t+="</a:bodyPr>"),e._type===F.tablecell?"<a:bodyPr/>":t}function Uc(e){let t=e.options||{},r=[],a=[];if(t&&
e._type!==F.tablecell&&(typeof e.text>"u"||e.text===null))return"";let i=e._type===F.tablecell?"<a:txBody>":"<p:txBody>";i+=h0(e),t.h===0&&t.line&&t.align?i+='<\
a:lstStyle><a:lvl1pPr algn="l"/></a:lstStyle>':e._type==="placeholder"?i+=`<a:lstStyle>${zc(e,!0)}</a:lstStyle>`:i+="<a:lstStyle/>",typeof e.text=="string"||typeof e.
text=="number"?r.push({text:e.text.toString(),options:t||{}}):e.text&&!Array.isArray(e.text)&&typeof e.text=="object"&&Object.keys(e.text).includes("text")?r.push(
{text:e.text||"",options:e.options||{}}):Array.isArray(e.text)&&(r=e.text.map(s=>({text:s.text,options:s.options}))),r.forEach((s,c)=>{s.text||(s.text=""),s.options=
s.options||t||{},c===0&&s.options&&!s.options.bullet&&t.bullet&&(s.options.bullet=t.bullet),(typeof s.text=="string"||typeof s.text=="number")&&(s.text=s.text.toString().
replace(/\r*\n/g,ne)),s.text.includes(ne)&&s.text.match(/\n$/g)===null?s.text.split(ne).forEach(n=>{s.options.breakLine=!0,a.push({text:n,options:s.options})}):
a.push(s)});let A=[],l=[];return a.forEach((s,c)=>{l.length>0&&(s.options.align||t.align)?s.options.align!==a[c-1].options.align&&(A.push(l),l=[]):l.length>0&&s.
options.bullet&&l.length>0&&(A.push(l),l=[],s.options.breakLine=!1),l.push(s),l.length>0&&s.options.breakLine&&c+1<a.length&&(A.push(l),l=[]),c+1===a.length&&A.
push(l)}),A.forEach(s=>{var c;let n=!1;i+="<a:p>";let o=`<a:pPr ${!((c=s[0].options)===null||c===void 0)&&c.rtlMode?' rtl="1" ':""}`;s.forEach((f,d)=>{f.options.
_lineIdx=d,d>0&&f.options.softBreakBefore&&(i+="<a:br/>"),f.options.align=f.options.align||t.align,f.options.lineSpacing=f.options.lineSpacing||t.lineSpacing,f.
options.lineSpacingMultiple=f.options.lineSpacingMultiple||t.lineSpacingMultiple,f.options.indentLevel=f.options.indentLevel||t.indentLevel,f.options.paraSpaceBefore=
f.options.paraSpaceBefore||t.paraSpaceBefore,f.options.paraSpaceAfter=f.options.paraSpaceAfter||t.paraSpaceAfter,o=zc(f,!1),i+=o.replace("<a:pPr></a:pPr>",""),Object.
entries(t).filter(([u])=>!(f.options.hyperlink&&u==="color")).forEach(([u,h])=>{u!=="bullet"&&!f.options[u]&&(f.options[u]=h)}),i+=u0(f),(!f.text&&t.fontSize||f.
options.fontSize)&&(n=!0,t.fontSize=t.fontSize||f.options.fontSize)}),e._type===F.tablecell&&(t.fontSize||t.fontFace)?t.fontFace?(i+=`<a:endParaRPr lang="${t.lang||
"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0">',i+=`<a:latin typeface="${t.fontFace}" charset="0"/>`,i+=`<a:ea typeface="${t.fontFace}\
" charset="0"/>`,i+=`<a:cs typeface="${t.fontFace}" charset="0"/>`,i+="</a:endParaRPr>"):i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(
t.fontSize*100)}"`:"")+' dirty="0"/>':n?i+=`<a:endParaRPr lang="${t.lang||"en-US"}"`+(t.fontSize?` sz="${Math.round(t.fontSize*100)}"`:"")+' dirty="0"/>':i+=`<a\
:endParaRPr lang="${t.lang||"en-US"}" dirty="0"/>`,i+="</a:p>"}),i.indexOf("<a:p>")===-1&&(i+="<a:p><a:endParaRPr/></a:p>"),i+=e._type===F.tablecell?"</a:txBody\
>":"</p:txBody>",i}function Za(e){var t,r;if(!e)return"";let a=!((t=e.options)===null||t===void 0)&&t._placeholderIdx?e.options._placeholderIdx:"",i=!((r=e.options)===
null||r===void 0)&&r._placeholderType?e.options._placeholderType:"",A=i&&$r[i]?$r[i].toString():"";return`<p:ph
		${a?' idx="'+a.toString()+'"':""}
		${A&&$r[A]?` type="${A}"`:""}
		${e.text&&e.text.length>0?' hasCustomPrompt="1"':""}
		/>`}function p0(e,t,r){let a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+ne;return a+='<Types xmlns="http://schemas.openxmlformats.org/package/2\
006/content-types">',a+='<Default Extension="xml" ContentType="application/xml"/>',a+='<Default Extension="rels" ContentType="application/vnd.openxmlformats-pac\
kage.relationships+xml"/>',a+='<Default Extension="jpeg" ContentType="image/jpeg"/>',a+='<Default Extension="jpg" ContentType="image/jpg"/>',a+='<Default Extens\
ion="svg" ContentType="image/svg+xml"/>',a+='<Default Extension="png" ContentType="image/png"/>',a+='<Default Extension="gif" ContentType="image/gif"/>',a+='<De\
fault Extension="m4v" ContentType="video/mp4"/>',a+='<Default Extension="mp4" ContentType="video/mp4"/>',e.forEach(i=>{(i._relsMedia||[]).forEach(A=>{A.type!=="\
image"&&A.type!=="online"&&A.type!=="chart"&&A.extn!=="m4v"&&!a.includes(A.type)&&(a+='<Default Extension="'+A.extn+'" ContentType="'+A.type+'"/>')})}),a+='<Def\
ault Extension="vml" ContentType="application/vnd.openxmlformats-officedocument.vmlDrawing"/>',a+='<Default Extension="xlsx" ContentType="application/vnd.openxm\
lformats-officedocument.spreadsheetml.sheet"/>',a+='<Override PartName="/ppt/presentation.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.presentation.main+xml"/>',a+='<Override PartName="/ppt/notesMasters/notesMaster1.xml" ContentType="application/vnd.openxmlformats-officedocument.presen\
tationml.notesMaster+xml"/>',e.forEach((i,A)=>{a+=`<Override PartName="/ppt/slideMasters/slideMaster${A+1}.xml" ContentType="application/vnd.openxmlformats-offi\
cedocument.presentationml.slideMaster+xml"/>`,a+=`<Override PartName="/ppt/slides/slide${A+1}.xml" ContentType="application/vnd.openxmlformats-officedocument.pr\
esentationml.slide+xml"/>`,i._relsChart.forEach(l=>{a+=`<Override PartName="${l.Target}" ContentType="application/vnd.openxmlformats-officedocument.drawingml.ch\
art+xml"/>`})}),a+='<Override PartName="/ppt/presProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.presProps+xml"/>',a+='<Ove\
rride PartName="/ppt/viewProps.xml" ContentType="application/vnd.openxmlformats-officedocument.presentationml.viewProps+xml"/>',a+='<Override PartName="/ppt/the\
me/theme1.xml" ContentType="application/vnd.openxmlformats-officedocument.theme+xml"/>',a+='<Override PartName="/ppt/tableStyles.xml" ContentType="application/v\
nd.openxmlformats-officedocument.presentationml.tableStyles+xml"/>',t.forEach((i,A)=>{a+=`<Override PartName="/ppt/slideLayouts/slideLayout${A+1}.xml" ContentTy\
pe="application/vnd.openxmlformats-officedocument.presentationml.slideLayout+xml"/>`,(i._relsChart||[]).forEach(l=>{a+=' <Override PartName="'+l.Target+'" Conte\
ntType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'})}),e.forEach((i,A)=>{a+=`<Override PartName="/ppt/notesSlides/notesSlide${A+1}.xm\
l" ContentType="application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml"/>`}),r._relsChart.forEach(i=>{a+=' <Override PartName="'+i.Target+'\
" ContentType="application/vnd.openxmlformats-officedocument.drawingml.chart+xml"/>'}),r._relsMedia.forEach(i=>{i.type!=="image"&&i.type!=="online"&&i.type!=="c\
hart"&&i.extn!=="m4v"&&!a.includes(i.type)&&(a+=' <Default Extension="'+i.extn+'" ContentType="'+i.type+'"/>')}),a+=' <Override PartName="/docProps/core.xml" Co\
ntentType="application/vnd.openxmlformats-package.core-properties+xml"/>',a+=' <Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformat\
s-officedocument.extended-properties+xml"/>',a+="</Types>",a}function g0(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<Relationships xml\
ns="http://schemas.openxmlformats.org/package/2006/relationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
		<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>
		<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="ppt/presentation.xml"/>
		</Relationships>`}function m0(e,t){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<Properties xmlns="http://schemas.openxmlformats.org/off\
iceDocument/2006/extended-properties" xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">
	<TotalTime>0</TotalTime>
	<Words>0</Words>
	<Application>Microsoft Office PowerPoint</Application>
	<PresentationFormat>On-screen Show (16:9)</PresentationFormat>
	<Paragraphs>0</Paragraphs>
	<Slides>${e.length}</Slides>
	<Notes>${e.length}</Notes>
	<HiddenSlides>0</HiddenSlides>
	<MMClips>0</MMClips>
	<ScaleCrop>false</ScaleCrop>
	<HeadingPairs>
		<vt:vector size="6" baseType="variant">
			<vt:variant><vt:lpstr>Fonts Used</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>2</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Theme</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>1</vt:i4></vt:variant>
			<vt:variant><vt:lpstr>Slide Titles</vt:lpstr></vt:variant>
			<vt:variant><vt:i4>${e.length}</vt:i4></vt:variant>
		</vt:vector>
	</HeadingPairs>
	<TitlesOfParts>
		<vt:vector size="${e.length+1+2}" baseType="lpstr">
			<vt:lpstr>Arial</vt:lpstr>
			<vt:lpstr>Calibri</vt:lpstr>
			<vt:lpstr>Office Theme</vt:lpstr>
			${e.map((r,a)=>`<vt:lpstr>Slide ${a+1}</vt:lpstr>`).join("")}
		</vt:vector>
	</TitlesOfParts>
	<Company>${t}</Company>
	<LinksUpToDate>false</LinksUpToDate>
	<SharedDoc>false</SharedDoc>
	<HyperlinksChanged>false</HyperlinksChanged>
	<AppVersion>16.0000</AppVersion>
	</Properties>`}function v0(e,t,r,a){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
	<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:dcterms\
="http://purl.org/dc/terms/" xmlns:dcmitype="http://purl.org/dc/dcmitype/" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
		<dc:title>${S(e)}</dc:title>
		<dc:subject>${S(t)}</dc:subject>
		<dc:creator>${S(r)}</dc:creator>
		<cp:lastModifiedBy>${S(r)}</cp:lastModifiedBy>
		<cp:revision>${a}</cp:revision>
		<dcterms:created xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:created>
		<dcterms:modified xsi:type="dcterms:W3CDTF">${new Date().toISOString().replace(/\.\d\d\dZ/,"Z")}</dcterms:modified>
	</cp:coreProperties>`}function y0(e){let t=1,r='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+ne;r+='<Relationships xmlns="http://schemas.openxmlfor\
mats.org/package/2006/relationships">',r+='<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster" Target\
="slideMasters/slideMaster1.xml"/>';for(let a=1;a<=e.length;a++)r+=`<Relationship Id="rId${++t}" Type="http://schemas.openxmlformats.org/officeDocument/2006/rel\
ationships/slide" Target="slides/slide${a}.xml"/>`;return t++,r+=`<Relationship Id="rId${t+0}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relat\
ionships/notesMaster" Target="notesMasters/notesMaster1.xml"/><Relationship Id="rId${t+1}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relations\
hips/presProps" Target="presProps.xml"/><Relationship Id="rId${t+2}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/viewProps" Target\
="viewProps.xml"/><Relationship Id="rId${t+3}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="theme/theme1.xml"/><Rela\
tionship Id="rId${t+4}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/tableStyles" Target="tableStyles.xml"/></Relationships>`,r}function b0(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schema\
s.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"${e?.hidden?' show="0"':""}>${go(e)}\
<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>`}function w0(e){let t="";return e._slideObjects.forEach(r=>{r._type===F.notes&&(t+=r?.text&&r.text[0]?r.
text[0].text:"")}),t.replace(/\r*\n/g,ne)}function x0(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<p:notesMaster xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.o\
rg/presentationml/2006/main"><p:cSld><p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGr\
pSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p\
:sp><p:nvSpPr><p:cNvPr id="2" name="Header Placeholder 1"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="hdr" sz="quarter"/></p:nvPr></p:nvSp\
Pr><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr ver\
t="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:e\
ndParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="3" name="Date Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr>\
<p:ph type="dt" idx="1"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="0"/><a:ext cx="2971800" cy="458788"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle><a:lvl1pPr algn="r"><a:defR\
Pr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{5282F153-3F37-0F45-9E97-73ACFA13230C}" type="datetimeFigureOut"><a:rPr lang="en-US"/><a:t>7/23/19</a:t><\
/a:fld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="4" name="Slide Image Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1" noR\
ot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg" idx="2"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="1143000"/><a:ext cx="548640\
0" cy="3086100"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom><a:noFill/><a:ln w="12700"><a:solidFill><a:prstClr val="black"/></a:solidFill></a:ln></\
p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="ctr"/><a:lstStyle/><a:p><a:endParaRPr lang="en-US"\
/></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="5" name="Notes Placeholder 4"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" sz=\
"quarter" idx="3"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="685800" y="4400550"/><a:ext cx="5486400" cy="3600450"/></a:xfrm><a:prstGeom prst="rect"><a:avLs\
t/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0"/><a:lstStyle/><a:p><a:pPr lvl="0"/><a:r>\
<a:rPr lang="en-US"/><a:t>Click to edit Master text styles</a:t></a:r></a:p><a:p><a:pPr lvl="1"/><a:r><a:rPr lang="en-US"/><a:t>Second level</a:t></a:r></a:p><a\
:p><a:pPr lvl="2"/><a:r><a:rPr lang="en-US"/><a:t>Third level</a:t></a:r></a:p><a:p><a:pPr lvl="3"/><a:r><a:rPr lang="en-US"/><a:t>Fourth level</a:t></a:r></a:p\
><a:p><a:pPr lvl="4"/><a:r><a:rPr lang="en-US"/><a:t>Fifth level</a:t></a:r></a:p></p:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="6" name="Footer Placeholder 5"/\
><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="ftr" sz="quarter" idx="4"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="0" y="8685213"/><a:ex\
t cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="914\
40" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="l"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:endParaRPr lang="en-US"/></a:p></p\
:txBody></p:sp><p:sp><p:nvSpPr><p:cNvPr id="7" name="Slide Number Placeholder 6"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="q\
uarter" idx="5"/></p:nvPr></p:nvSpPr><p:spPr><a:xfrm><a:off x="3884613" y="8685213"/><a:ext cx="2971800" cy="458787"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/\
></a:prstGeom></p:spPr><p:txBody><a:bodyPr vert="horz" lIns="91440" tIns="45720" rIns="91440" bIns="45720" rtlCol="0" anchor="b"/><a:lstStyle><a:lvl1pPr algn="r\
"><a:defRPr sz="1200"/></a:lvl1pPr></a:lstStyle><a:p><a:fld id="{CE5E9CC1-C706-0F49-92D6-E571CC5EEA8F}" type="slidenum"><a:rPr lang="en-US"/><a:t>\u2039#\u203A</a:t></a:f\
ld><a:endParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http:\
//schemas.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="ac\
cent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink" folHlink="folHlink"/><p:notesStyle><a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr><a:lvl2pPr marL="457200" algn="l" defTabSz="914400"\
 rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-l\
t"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr><a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk=\
"0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:\
cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr><a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr \
sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRP\
r></a:lvl4pPr><a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidF\
ill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr><a:lvl6pPr marL="\
2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a\
:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr><a:lvl7pPr marL="2743200" algn="l" defTabSz="914\
400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+\
mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr><a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinL\
nBrk="0" hangingPunct="1"><a:defRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"\
/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr><a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:de\
fRPr sz="1200" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:\
defRPr></a:lvl9pPr></p:notesStyle></p:notesMaster>`}function C0(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<p:notes xmlns:a="http://s\
chemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlform\
ats.org/presentationml/2006/main"><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr><a:xfrm><a:off x="0" \
y="0"/><a:ext cx="0" cy="0"/><a:chOff x="0" y="0"/><a:chExt cx="0" cy="0"/></a:xfrm></p:grpSpPr><p:sp><p:nvSpPr><p:cNvPr id="2" name="Slide Image Placeholder 1"\
/><p:cNvSpPr><a:spLocks noGrp="1" noRot="1" noChangeAspect="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldImg"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp><p:sp><p:nvSpPr><p:\
cNvPr id="3" name="Notes Placeholder 2"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="body" idx="1"/></p:nvPr></p:nvSpPr><p:spPr/><p:txBody>\
<a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang="en-US" dirty="0"/><a:t>${S(w0(e))}</a:t></a:r><a:endParaRPr lang="en-US" dirty="0"/></a:p></p:txBody></p:sp><p:sp\
><p:nvSpPr><p:cNvPr id="4" name="Slide Number Placeholder 3"/><p:cNvSpPr><a:spLocks noGrp="1"/></p:cNvSpPr><p:nvPr><p:ph type="sldNum" sz="quarter" idx="10"/></\
p:nvPr></p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:fld id="${Gc}" type="slidenum"><a:rPr lang="en-US"/><a:t>${e._slideNum}</a:t></a:fld><a:end\
ParaRPr lang="en-US"/></a:p></p:txBody></p:sp></p:spTree><p:extLst><p:ext uri="{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}"><p14:creationId xmlns:p14="http://schemas\
.microsoft.com/office/powerpoint/2010/main" val="1024086991"/></p:ext></p:extLst></p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:notes>`}function L0(e){
return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
		<p:sldLayout xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xml\
ns:p="http://schemas.openxmlformats.org/presentationml/2006/main" preserve="1">
		${go(e)}
		<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>`}function B0(e,t){let r=t.map((i,A)=>`<p:sldLayoutId id="${Yp+A}" r:id="rId${e._rels.length+A+1}\
"/>`),a='<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'+ne;return a+='<p:sldMaster xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xml\
ns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main">',a+=go(e),a+='<\
p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2" accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hli\
nk="hlink" folHlink="folHlink"/>',a+="<p:sldLayoutIdLst>"+r.join("")+"</p:sldLayoutIdLst>",a+='<p:hf sldNum="0" hdr="0" ftr="0" dt="0"/>',a+='<p:txStyles> <p:ti\
tleStyle>  <a:lvl1pPr algn="ctr" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="0"/></a:spcBef><a:buNone/><a:def\
RPr sz="4400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mj-lt"/><a:ea typeface="+mj-ea"/><a:cs typeface="+mj-cs"/></a:d\
efRPr></a:lvl1pPr> </p:titleStyle> <p:bodyStyle>  <a:lvl1pPr marL="342900" indent="-342900" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="3200" kern="12\
00"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a\
:lvl2pPr marL="742950" indent="-285750" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcB\
ef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFi\
ll><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="1143000" indent="-228600" algn="l" de\
fTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" char\
set="0"/><a:buChar char="\u2022"/><a:defRPr sz="2400" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-\
ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1600200" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" \
hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2013"/><a:defRPr sz="2000" ke\
rn="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl4pP\
r>  <a:lvl5pPr marL="2057400" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/><\
/a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\xBB"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:\
solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6pPr marL="2514600" indent="-228600" algn\
="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="3\
4" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typefac\
e="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2971800" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnB\
rk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2\
000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a\
:lvl7pPr>  <a:lvl8pPr marL="3429000" indent="-228600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20\
000"/></a:spcBef><a:buFont typeface="Arial" pitchFamily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1\
"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3886200" indent="-22860\
0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:spcBef><a:spcPct val="20000"/></a:spcBef><a:buFont typeface="Arial" pitchFa\
mily="34" charset="0"/><a:buChar char="\u2022"/><a:defRPr sz="2000" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea \
typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:bodyStyle> <p:otherStyle>  <a:defPPr><a:defRPr lang="en-US"/></a:defPPr>  <a:lvl1pPr mar\
L="0" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:so\
lidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl1pPr>  <a:lvl2pPr marL="457200" algn="l" defTabSz="91440\
0" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn\
-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl2pPr>  <a:lvl3pPr marL="914400" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLn\
Brk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/\
><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl3pPr>  <a:lvl4pPr marL="1371600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:d\
efRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a\
:defRPr></a:lvl4pPr>  <a:lvl5pPr marL="1828800" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><\
a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl5pPr>  <a:lvl6\
pPr marL="2286000" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val=\
"tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl6pPr>  <a:lvl7pPr marL="2743200" algn="l" d\
efTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin\
 typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl7pPr>  <a:lvl8pPr marL="3200400" algn="l" defTabSz="914400" rtl="0" eaLn\
Brk="1" latinLnBrk="0" hangingPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typ\
eface="+mn-ea"/><a:cs typeface="+mn-cs"/></a:defRPr></a:lvl8pPr>  <a:lvl9pPr marL="3657600" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangin\
gPunct="1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typefac\
e="+mn-cs"/></a:defRPr></a:lvl9pPr> </p:otherStyle></p:txStyles>',a+="</p:sldMaster>",a}function D0(e,t){return mo(t[e-1],[{target:"../slideMasters/slideMaster1\
.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideMaster"}])}function _0(e,t,r){return mo(e[r-1],[{target:`../slideLayouts/sl\
ideLayout${N0(e,t,r)}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout"},{target:`../notesSlides/notesSlide${r}.xml`,type:"\
http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide"}])}function k0(e){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\

		<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
			<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesMaster" Target="../notesMasters/notesMaster1.xml"/>
			<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide" Target="../slides/slide${e}.xml"/>
		</Relationships>`}function R0(e,t){let r=t.map((a,i)=>({target:`../slideLayouts/slideLayout${i+1}.xml`,type:"http://schemas.openxmlformats.org/officeDocument/\
2006/relationships/slideLayout"}));return r.push({target:"../theme/theme1.xml",type:"http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme"}),
mo(e,r)}function P0(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/re\
lationships">
		<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme" Target="../theme/theme1.xml"/>
		</Relationships>`}function N0(e,t,r){for(let a=0;a<t.length;a++)if(t[a]._name===e[r-1]._slideLayout._name)return a+1;return 1}function S0(e){var t,r,a,i;let A=!((t=
e.theme)===null||t===void 0)&&t.headFontFace?`<a:latin typeface="${(r=e.theme)===null||r===void 0?void 0:r.headFontFace}"/>`:'<a:latin typeface="Calibri Light" \
panose="020F0302020204030204"/>',l=!((a=e.theme)===null||a===void 0)&&a.bodyFontFace?`<a:latin typeface="${(i=e.theme)===null||i===void 0?void 0:i.bodyFontFace}\
"/>`:'<a:latin typeface="Calibri" panose="020F0502020204030204"/>';return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?><a:theme xmlns:a="http://schema\
s.openxmlformats.org/drawingml/2006/main" name="Office Theme"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></\
a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgb\
Clr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"\
/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:fol\
Hlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme><a:fontScheme name="Office"><a:majorFont>${A}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpa\
n" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF Light"/><a:font script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF Light"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font scr\
ipt="Arab" typeface="Times New Roman"/><a:font script="Hebr" typeface="Times New Roman"/><a:font script="Thai" typeface="Angsana New"/><a:font script="Ethi" typ\
eface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="MoolBoran"/><a:font script="Knd\
a" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><\
a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font scrip\
t="Deva" typeface="Mangal"/><a:font script="Telu" typeface="Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"\
/><a:font script="Orya" typeface="Kalinga"/><a:font script="Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface\
="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian Baiti"/><a:font script="Viet" typeface="Times New Roman"/><a:font script="Uigh" typeface="Microsoft U\
ighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Armn" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" \
typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javanese Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanma\
r Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olck" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" ty\
peface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estran\
gelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font script="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai \
Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:majorFont><a:minorFont>${l}<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="\u6E38\u30B4\u30B7\u30C3\u30AF"/><a:f\
ont script="Hang" typeface="\uB9D1\uC740 \uACE0\uB515"/><a:font script="Hans" typeface="\u7B49\u7EBF"/><a:font script="Hant" typeface="\u65B0\u7D30\u660E\u9AD4"/><a:font script="Arab" typeface="Arial"/><a:font \
script="Hebr" typeface="Arial"/><a:font script="Thai" typeface="Cordia New"/><a:font script="Ethi" typeface="Nyala"/><a:font script="Beng" typeface="Vrinda"/><a\
:font script="Gujr" typeface="Shruti"/><a:font script="Khmr" typeface="DaunPenh"/><a:font script="Knda" typeface="Tunga"/><a:font script="Guru" typeface="Raavi"\
/><a:font script="Cans" typeface="Euphemia"/><a:font script="Cher" typeface="Plantagenet Cherokee"/><a:font script="Yiii" typeface="Microsoft Yi Baiti"/><a:font\
 script="Tibt" typeface="Microsoft Himalaya"/><a:font script="Thaa" typeface="MV Boli"/><a:font script="Deva" typeface="Mangal"/><a:font script="Telu" typeface=\
"Gautami"/><a:font script="Taml" typeface="Latha"/><a:font script="Syrc" typeface="Estrangelo Edessa"/><a:font script="Orya" typeface="Kalinga"/><a:font script=\
"Mlym" typeface="Kartika"/><a:font script="Laoo" typeface="DokChampa"/><a:font script="Sinh" typeface="Iskoola Pota"/><a:font script="Mong" typeface="Mongolian \
Baiti"/><a:font script="Viet" typeface="Arial"/><a:font script="Uigh" typeface="Microsoft Uighur"/><a:font script="Geor" typeface="Sylfaen"/><a:font script="Arm\
n" typeface="Arial"/><a:font script="Bugi" typeface="Leelawadee UI"/><a:font script="Bopo" typeface="Microsoft JhengHei"/><a:font script="Java" typeface="Javane\
se Text"/><a:font script="Lisu" typeface="Segoe UI"/><a:font script="Mymr" typeface="Myanmar Text"/><a:font script="Nkoo" typeface="Ebrima"/><a:font script="Olc\
k" typeface="Nirmala UI"/><a:font script="Osma" typeface="Ebrima"/><a:font script="Phag" typeface="Phagspa"/><a:font script="Syrn" typeface="Estrangelo Edessa"/\
><a:font script="Syrj" typeface="Estrangelo Edessa"/><a:font script="Syre" typeface="Estrangelo Edessa"/><a:font script="Sora" typeface="Nirmala UI"/><a:font sc\
ript="Tale" typeface="Microsoft Tai Le"/><a:font script="Talu" typeface="Microsoft New Tai Lue"/><a:font script="Tfng" typeface="Ebrima"/></a:minorFont></a:font\
Scheme><a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:sc\
hemeClr val="phClr"><a:lumMod val="110000"/><a:satMod val="105000"/><a:tint val="67000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:lumM\
od val="105000"/><a:satMod val="103000"/><a:tint val="73000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="105000"/><a:satMod\
 val="109000"/><a:tint val="81000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos\
="0"><a:schemeClr val="phClr"><a:satMod val="103000"/><a:lumMod val="102000"/><a:tint val="94000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phCl\
r"><a:satMod val="110000"/><a:lumMod val="100000"/><a:shade val="100000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:lumMod val="99000"\
/><a:satMod val="120000"/><a:shade val="78000"/></a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:fillStyleLst><a:lnStyleLst><a:l\
n w="6350" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w=\
"12700" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln><a:ln w="19\
050" cap="flat" cmpd="sng" algn="ctr"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:prstDash val="solid"/><a:miter lim="800000"/></a:ln></a:lnStyleLst\
><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst><a:outerShdw blurRad="5\
7150" dist="19050" dir="5400000" algn="ctr" rotWithShape="0"><a:srgbClr val="000000"><a:alpha val="63000"/></a:srgbClr></a:outerShdw></a:effectLst></a:effectSty\
le></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"><a:tint val="95000"/><a:satMo\
d val="170000"/></a:schemeClr></a:solidFill><a:gradFill rotWithShape="1"><a:gsLst><a:gs pos="0"><a:schemeClr val="phClr"><a:tint val="93000"/><a:satMod val="150\
000"/><a:shade val="98000"/><a:lumMod val="102000"/></a:schemeClr></a:gs><a:gs pos="50000"><a:schemeClr val="phClr"><a:tint val="98000"/><a:satMod val="130000"/\
><a:shade val="90000"/><a:lumMod val="103000"/></a:schemeClr></a:gs><a:gs pos="100000"><a:schemeClr val="phClr"><a:shade val="63000"/><a:satMod val="120000"/></\
a:schemeClr></a:gs></a:gsLst><a:lin ang="5400000" scaled="0"/></a:gradFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSche\
meLst/><a:extLst><a:ext uri="{05A4C25C-085E-4340-85A3-A5531E510DB2}"><thm15:themeFamily xmlns:thm15="http://schemas.microsoft.com/office/thememl/2012/main" name\
="Office Theme" id="{62F939B6-93AF-4DB8-9C6B-D6C7DFDC589F}" vid="{4A3C46E8-61CC-4603-A589-7422A47A8E4A}"/></a:ext></a:extLst></a:theme>`}function F0(e){let t=`<\
?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<p:presentation xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schem\
as.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main" ${e.rtlMode?'rtl="1"':""} saveSubs\
etFonts="1" autoCompressPictures="0">`;t+='<p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="rId1"/></p:sldMasterIdLst>',t+="<p:sldIdLst>",e.slides.forEach(
r=>t+=`<p:sldId id="${r._slideId}" r:id="rId${r._rId}"/>`),t+="</p:sldIdLst>",t+=`<p:notesMasterIdLst><p:notesMasterId r:id="rId${e.slides.length+2}"/></p:notes\
MasterIdLst>`,t+=`<p:sldSz cx="${e.presLayout.width}" cy="${e.presLayout.height}"/>`,t+=`<p:notesSz cx="${e.presLayout.height}" cy="${e.presLayout.width}"/>`,t+=
"<p:defaultTextStyle>";for(let r=1;r<10;r++)t+=`<a:lvl${r}pPr marL="${(r-1)*457200}" algn="l" defTabSz="914400" rtl="0" eaLnBrk="1" latinLnBrk="0" hangingPunct=\
"1"><a:defRPr sz="1800" kern="1200"><a:solidFill><a:schemeClr val="tx1"/></a:solidFill><a:latin typeface="+mn-lt"/><a:ea typeface="+mn-ea"/><a:cs typeface="+mn-\
cs"/></a:defRPr></a:lvl${r}pPr>`;return t+="</p:defaultTextStyle>",e.sections&&e.sections.length>0&&(t+='<p:extLst><p:ext uri="{521415D9-36F7-43E2-AB2F-B90AF26B\
5E84}">',t+='<p14:sectionLst xmlns:p14="http://schemas.microsoft.com/office/powerpoint/2010/main">',e.sections.forEach(r=>{t+=`<p14:section name="${S(r.title)}"\
 id="{${Ka("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx")}}"><p14:sldIdLst>`,r._slides.forEach(a=>t+=`<p14:sldId id="${a._slideId}"/>`),t+="</p14:sldIdLst></p14:sectio\
n>"}),t+="</p14:sectionLst></p:ext>",t+='<p:ext uri="{EFAFB233-063F-42B5-8137-9DF3F51BA10A}"><p15:sldGuideLst xmlns:p15="http://schemas.microsoft.com/office/pow\
erpoint/2012/main"/></p:ext>',t+="</p:extLst>"),t+="</p:presentation>",t}function T0(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<p:pre\
sentationPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:\
p="http://schemas.openxmlformats.org/presentationml/2006/main"/>`}function E0(){return`<?xml version="1.0" encoding="UTF-8" standalone="yes"?>${ne}<a:tblStyleLs\
t xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" def="{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"/>`}function M0(){return`<?xml version="1.0" encod\
ing="UTF-8" standalone="yes"?>${ne}<p:viewPr xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDo\
cument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:normalViewPr horzBarState="maximized"><p:restoredLeft sz="156\
11"/><p:restoredTop sz="94610"/></p:normalViewPr><p:slideViewPr><p:cSldViewPr snapToGrid="0" snapToObjects="1"><p:cViewPr varScale="1"><p:scale><a:sx n="136" d=\
"100"/><a:sy n="136" d="100"/></p:scale><p:origin x="216" y="312"/></p:cViewPr><p:guideLst/></p:cSldViewPr></p:slideViewPr><p:notesTextViewPr><p:cViewPr><p:scal\
e><a:sx n="1" d="1"/><a:sy n="1" d="1"/></p:scale><p:origin x="0" y="0"/></p:cViewPr></p:notesTextViewPr><p:gridSpacing cx="76200" cy="76200"/></p:viewPr>`}var I0="\
4.0.1",ti=class{set layout(t){let r=this.LAYOUTS[t];if(r)this._layout=t,this._presLayout=r;else throw new Error("UNKNOWN-LAYOUT")}get layout(){return this._layout}get version(){
return this._version}set author(t){this._author=t}get author(){return this._author}set company(t){this._company=t}get company(){return this._company}set revision(t){
this._revision=t}get revision(){return this._revision}set subject(t){this._subject=t}get subject(){return this._subject}set theme(t){this._theme=t}get theme(){return this.
_theme}set title(t){this._title=t}get title(){return this._title}set rtlMode(t){this._rtlMode=t}get rtlMode(){return this._rtlMode}get masterSlide(){return this.
_masterSlide}get slides(){return this._slides}get sections(){return this._sections}get slideLayouts(){return this._slideLayouts}get AlignH(){return this._alignH}get AlignV(){
return this._alignV}get ChartType(){return this._chartType}get OutputType(){return this._outputType}get presLayout(){return this._presLayout}get SchemeColor(){return this.
_schemeColor}get ShapeType(){return this._shapeType}get charts(){return this._charts}get colors(){return this._colors}get shapes(){return this._shapes}constructor(){
this._version=I0,this._alignH=lo,this._alignV=so,this._chartType=oo,this._outputType=no,this._schemeColor=ve,this._shapeType=Ao,this._charts=x,this._colors=$a,this.
_shapes=dt,this.addNewSlide=A=>{let l=this.sections.length>0&&this.sections[this.sections.length-1]._slides.filter(s=>s._slideNum===this.slides[this.slides.length-
1]._slideNum).length>0;return A.sectionTitle=l?this.sections[this.sections.length-1].title:null,this.addSlide(A)},this.getSlide=A=>this.slides.filter(l=>l._slideNum===
A)[0],this.setSlideNumber=A=>{this.masterSlide._slideNumberProps=A,this.slideLayouts.filter(l=>l._name===ao)[0]._slideNumberProps=A},this.createChartMediaRels=(A,l,s)=>{
A._relsChart.forEach(c=>s.push(s0(c,l))),A._relsMedia.forEach(c=>{if(c.type!=="online"&&c.type!=="hyperlink"){let n=c.data&&typeof c.data=="string"?c.data:"";!n.
includes(",")&&!n.includes(";")?n="image/png;base64,"+n:n.includes(",")?n.includes(";")||(n="image/png;"+n):n="image/png;base64,"+n,l.file(c.Target.replace("..",
"ppt"),n.split(",").pop(),{base64:!0})}})},this.writeFileToBrowser=(A,l)=>ye(this,void 0,void 0,function*(){let s=document.createElement("a");if(s.setAttribute(
"style","display:none;"),s.dataset.interception="off",document.body.appendChild(s),window.URL.createObjectURL){let c=window.URL.createObjectURL(new Blob([l],{type:"\
application/vnd.openxmlformats-officedocument.presentationml.presentation"}));return s.href=c,s.download=A,s.click(),setTimeout(()=>{window.URL.revokeObjectURL(
c),document.body.removeChild(s)},100),yield Promise.resolve(A)}}),this.exportPresentation=A=>ye(this,void 0,void 0,function*(){let l=[],s=[],c=new uo.default;return this.
slides.forEach(n=>{s=s.concat(ro(n))}),this.slideLayouts.forEach(n=>{s=s.concat(ro(n))}),s=s.concat(ro(this.masterSlide)),yield Promise.all(s).then(()=>ye(this,
void 0,void 0,function*(){return this.slides.forEach(n=>{n._slideLayout&&l0(n)}),c.folder("_rels"),c.folder("docProps"),c.folder("ppt").folder("_rels"),c.folder(
"ppt/charts").folder("_rels"),c.folder("ppt/embeddings"),c.folder("ppt/media"),c.folder("ppt/slideLayouts").folder("_rels"),c.folder("ppt/slideMasters").folder(
"_rels"),c.folder("ppt/slides").folder("_rels"),c.folder("ppt/theme"),c.folder("ppt/notesMasters").folder("_rels"),c.folder("ppt/notesSlides").folder("_rels"),c.
file("[Content_Types].xml",p0(this.slides,this.slideLayouts,this.masterSlide)),c.file("_rels/.rels",g0()),c.file("docProps/app.xml",m0(this.slides,this.company)),
c.file("docProps/core.xml",v0(this.title,this.subject,this.author,this.revision)),c.file("ppt/_rels/presentation.xml.rels",y0(this.slides)),c.file("ppt/theme/th\
eme1.xml",S0(this)),c.file("ppt/presentation.xml",F0(this)),c.file("ppt/presProps.xml",T0()),c.file("ppt/tableStyles.xml",E0()),c.file("ppt/viewProps.xml",M0()),
this.slideLayouts.forEach((n,o)=>{c.file(`ppt/slideLayouts/slideLayout${o+1}.xml`,L0(n)),c.file(`ppt/slideLayouts/_rels/slideLayout${o+1}.xml.rels`,D0(o+1,this.
slideLayouts))}),this.slides.forEach((n,o)=>{c.file(`ppt/slides/slide${o+1}.xml`,b0(n)),c.file(`ppt/slides/_rels/slide${o+1}.xml.rels`,_0(this.slides,this.slideLayouts,
o+1)),c.file(`ppt/notesSlides/notesSlide${o+1}.xml`,C0(n)),c.file(`ppt/notesSlides/_rels/notesSlide${o+1}.xml.rels`,k0(o+1))}),c.file("ppt/slideMasters/slideMas\
ter1.xml",B0(this.masterSlide,this.slideLayouts)),c.file("ppt/slideMasters/_rels/slideMaster1.xml.rels",R0(this.masterSlide,this.slideLayouts)),c.file("ppt/note\
sMasters/notesMaster1.xml",x0()),c.file("ppt/notesMasters/_rels/notesMaster1.xml.rels",P0()),this.slideLayouts.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.
slides.forEach(n=>{this.createChartMediaRels(n,c,l)}),this.createChartMediaRels(this.masterSlide,c,l),yield Promise.all(l).then(()=>ye(this,void 0,void 0,function*(){
return A.outputType==="STREAM"?yield c.generateAsync({type:"nodebuffer",compression:A.compression?"DEFLATE":"STORE"}):A.outputType?yield c.generateAsync({type:A.
outputType}):yield c.generateAsync({type:"blob",compression:A.compression?"DEFLATE":"STORE"})}))}))});let t={name:"screen4x3",width:9144e3,height:6858e3},r={name:"\
screen16x9",width:9144e3,height:5143500},a={name:"screen16x10",width:9144e3,height:5715e3},i={name:"custom",width:12192e3,height:6858e3};this.LAYOUTS={LAYOUT_4x3:t,
LAYOUT_16x9:r,LAYOUT_16x10:a,LAYOUT_WIDE:i},this._author="PptxGenJS",this._company="PptxGenJS",this._revision="1",this._subject="PptxGenJS Presentation",this._title=
"PptxGenJS Presentation",this._presLayout={name:this.LAYOUTS[or].name,_sizeW:this.LAYOUTS[or].width,_sizeH:this.LAYOUTS[or].height,width:this.LAYOUTS[or].width,
height:this.LAYOUTS[or].height},this._rtlMode=!1,this._slideLayouts=[{_margin:ea,_name:ao,_presLayout:this._presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,
_slideNum:1e3,_slideNumberProps:null,_slideObjects:[]}],this._slides=[],this._sections=[],this._masterSlide={addChart:null,addImage:null,addMedia:null,addNotes:null,
addShape:null,addTable:null,addText:null,_name:null,_presLayout:this._presLayout,_rId:null,_rels:[],_relsChart:[],_relsMedia:[],_slideId:null,_slideLayout:null,
_slideNum:null,_slideNumberProps:null,_slideObjects:[]}}stream(t){return ye(this,void 0,void 0,function*(){return yield this.exportPresentation({compression:t?.
compression,outputType:"STREAM"})})}write(t){return ye(this,void 0,void 0,function*(){let r=typeof t=="object"&&t?.outputType?t.outputType:t||null,a=typeof t=="\
object"&&t?.compression?t.compression:!1;return yield this.exportPresentation({compression:a,outputType:r})})}writeFile(t){return ye(this,void 0,void 0,function*(){
var r,a;let i=typeof process<"u"&&!!(!((r=process.versions)===null||r===void 0)&&r.node)&&((a=process.release)===null||a===void 0?void 0:a.name)==="node";typeof t==
"string"&&(console.warn("[WARNING] writeFile(string) is deprecated - pass { fileName } instead."),t={fileName:t});let{fileName:A="Presentation.pptx",compression:l=!1}=t,
s=A.toLowerCase().endsWith(".pptx")?A:`${A}.pptx`,c=i?"nodebuffer":null,n=yield this.exportPresentation({compression:l,outputType:c});if(i){let{promises:o}=yield import("node:fs"),
{writeFile:f}=o;return yield f(s,n),s}return yield this.writeFileToBrowser(s,n),s})}addSection(t){t?t.title||console.warn("addSection requires a title"):console.
warn("addSection requires an argument");let r={_type:"user",_slides:[],title:t.title};t.order?this.sections.splice(t.order,0,r):this._sections.push(r)}addSlide(t){
let r=typeof t=="string"?t:t?.masterName?t.masterName:"",a={_name:this.LAYOUTS[or].name,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slideNum:this.
slides.length+1};if(r){let A=this.slideLayouts.filter(l=>l._name===r)[0];A&&(a=A)}let i=new fo({addSlide:this.addNewSlide,getSlide:this.getSlide,presLayout:this.
presLayout,setSlideNum:this.setSlideNumber,slideId:this.slides.length+256,slideRId:this.slides.length+2,slideNumber:this.slides.length+1,slideLayout:a});if(this.
_slides.push(i),t?.sectionTitle){let A=this.sections.filter(l=>l.title===t.sectionTitle)[0];A?A._slides.push(i):console.warn(`addSlide: unable to find section w\
ith title: "${t.sectionTitle}"`)}else if(this.sections&&this.sections.length>0&&!t?.sectionTitle){let A=this._sections[this.sections.length-1];A._type==="defaul\
t"?A._slides.push(i):this._sections.push({title:`Default-${this.sections.filter(l=>l._type==="default").length+1}`,_type:"default",_slides:[i]})}return i}defineLayout(t){
t?t.name?t.width?t.height?typeof t.height!="number"?console.warn("defineLayout `height` should be a number (inches)"):typeof t.width!="number"&&console.warn("de\
fineLayout `width` should be a number (inches)"):console.warn("defineLayout requires `height`"):console.warn("defineLayout requires `width`"):console.warn("defi\
neLayout requires `name`"):console.warn("defineLayout requires `{name, width, height}`"),this.LAYOUTS[t.name]={name:t.name,_sizeW:Math.round(Number(t.width)*T),
_sizeH:Math.round(Number(t.height)*T),width:Math.round(Number(t.width)*T),height:Math.round(Number(t.height)*T)}}defineSlideMaster(t){let r=JSON.parse(JSON.stringify(
t));if(!r.title)throw new Error("defineSlideMaster() object argument requires a `title` value. (https://gitbrent.github.io/PptxGenJS/docs/masters.html)");let a={
_margin:r.margin||ea,_name:r.title,_presLayout:this.presLayout,_rels:[],_relsChart:[],_relsMedia:[],_slide:null,_slideNum:1e3+this.slideLayouts.length+1,_slideNumberProps:r.
slideNumber||null,_slideObjects:[],background:r.background||null,bkgd:r.bkgd||null};i0(r,a),this.slideLayouts.push(a),(r.background||r.bkgd)&&Yc(r.background,a),
a._slideNumberProps&&!this.masterSlide._slideNumberProps&&(this.masterSlide._slideNumberProps=a._slideNumberProps)}tableToSlides(t,r={}){r0(this,t,r,r?.masterSlideName?
this.slideLayouts.filter(a=>a._name===r.masterSlideName)[0]:null)}};var tf=Co(Jn(),1);var vo=/[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g,Zc=new Set([11,12]),yo=e=>`U+${e.toString(16).toUpperCase().padStart(4,"0")}`;function z0(e){let t=new Map;
return{text:e.replace(vo,a=>{let i=a.charCodeAt(0);return t.set(i,(t.get(i)??0)+1),Zc.has(i)?" ":""}),counts:t}}function U0(e){return[...e].sort((t,r)=>t[0]-r[0]).
map(([t,r])=>`${yo(t)} x${r} (${Zc.has(t)?"now a blank":"dropped"})`).join(", ")}function O0(e,t,r){let{text:a,counts:i}=z0(r);return i.size&&console.warn(`warn\
ing: ${e}: ${t}: took out characters that XML does not allow: ${U0(i)}`),a}function Jc(e,t){let r=e.prototype.file;e.prototype.file=function(a,i,A){let l=[...arguments];
return typeof a=="string"&&typeof i=="string"&&/\.(xml|rels)$/i.test(a)&&!(A&&(A.base64||A.binary))&&(l[1]=O0(t,(this.root??"")+a,i)),r.apply(this,l)}}var ef={};df(ef,{MAX_PART_BYTES:()=>bo,MAX_XML_BYTES:()=>wo,UnreadablePackage:()=>dr,readXmlParts:()=>V0,relsOf:()=>Y0,resolveTarget:()=>H0,scanXml:()=>Q0,sourceOf:()=>$c});var ai=1024*1024,bo=200*ai,wo=400*ai,Kc="http://www.w3.org/XML/1998/namespace",dr=class extends Error{},X0=e=>e===9||e===10||e===13||e>=32&&e<=55295||e>=57344&&
e<=65533||e>=65536&&e<=1114111,W0=new RegExp(vo.source),G0=/&#(x[0-9a-fA-F]+|[0-9]+);/g,jc=Object.freeze([]);function Q0(e,t=()=>{},r=()=>{},a=null){let i=(g,B)=>`\
line ${e.slice(0,g).split(`
`).length}: ${B}`,A=/&(?!(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);)/,l=/[A-Za-z_][\w.:-]*/y,s=/\s+([A-Za-z_][\w.:-]*)\s*=\s*("[^"<]*"|'[^'<]*')/y,c=/\s*(\/?)>/y,
n=/<\/([A-Za-z_][\w.:-]*)\s*>/y,o=g=>{if(!g.includes("&#"))return null;for(let B of g.matchAll(G0)){let D=B[1][0]==="x"?parseInt(B[1].slice(1),16):parseInt(B[1],
10);if(!X0(D))return B[0]}return null},f=g=>g.replace(/&(lt|gt|quot|apos|amp|#x[0-9a-fA-F]+|#[0-9]+);/g,(B,D)=>({lt:"<",gt:">",quot:'"',apos:"'",amp:"&"})[D]??String.
fromCodePoint(D[1]==="x"?parseInt(D.slice(2),16):parseInt(D.slice(1),10))),d=W0.exec(e);if(d)return i(d.index,`a character that XML does not allow (${yo(d[0].charCodeAt(
0))})`);let u=[],h=new Map([["xml",[Kc]]]),p=[],b=g=>{for(let B of g)h.get(B).pop()},m=g=>{let B=g.indexOf(":"),D=h.get(B>0?g.slice(0,B):"");return D?.[D.length-
1]},v=(g,B)=>{let D=g.indexOf(":");return D<0?null:D===0||D===g.length-1||g.indexOf(":",D+1)>=0?`${g} is not a valid qualified name`:m(g)!==void 0?null:`the pre\
fix ${g.slice(0,D)} of ${g===B?`<${B}>`:`${g} on <${B}>`} is not declared`},y=!1,w=e.charCodeAt(0)===65279?1:0;for(;w<e.length;){let g=e.indexOf("<",w),B=g<0?e.
slice(w):e.slice(w,g);if(!u.length&&B.trim())return i(w,"text outside the root element");if(A.test(B))return i(w,"a '&' that starts no entity");let D=o(B);if(D)
return i(w,`${D} refers to a character that XML does not allow`);if(B.includes("]]>"))return i(w,"']]>' in text");if(a&&B&&a(f(B)),g<0)break;let P=(C,L,U)=>{let Y=e.
indexOf(L,g+C.length);return Y<0?i(g,`unclosed ${U}`):(w=Y+L.length,null)},_=null;if(e.startsWith("<!--",g))_=P("<!--","-->","comment");else if(e.startsWith("<!\
[CDATA[",g))_=u.length?P("<![CDATA[","]]>","CDATA section"):i(g,"CDATA outside the root element");else if(e.startsWith("<?",g))_=P("<?","?>","processing instruc\
tion");else if(e.startsWith("<!",g))_=i(g,"document type declarations are not allowed in a package part");else if(e[g+1]==="/"){n.lastIndex=g;let C=n.exec(e);if(!C)
return i(g,"malformed end tag");let L=u.pop();if(L!==C[1])return i(g,L?`</${C[1]}> closes <${L}>`:`</${C[1]}> closes nothing`);b(p.pop()),r(C[1]),w=n.lastIndex}else{
l.lastIndex=g+1;let C=l.exec(e);if(!C)return i(g,"a '<' that starts no tag");if(!u.length&&y)return i(g,`a second root element <${C[0]}>`);let L={},U=l.lastIndex;
for(;;){s.lastIndex=U;let E=s.exec(e);if(!E)break;if(E[1]in L)return i(g,`<${C[0]}> repeats the attribute ${E[1]}`);let G=E[2].slice(1,-1);if(A.test(G))return i(
g,`<${C[0]}> ${E[1]}: a '&' that starts no entity`);let V=o(G);if(V)return i(g,`<${C[0]}> ${E[1]}: ${V} refers to a character that XML does not allow`);L[E[1]]=
f(G),U=s.lastIndex}c.lastIndex=U;let Y=c.exec(e);if(!Y)return i(g,`<${C[0]}> is not closed properly`);let k=jc;for(let E in L){if(E!=="xmlns"&&!E.startsWith("xm\
lns:"))continue;let G=L[E],V=E==="xmlns"?"":E.slice(6);if(V&&!G)return i(g,`<${C[0]}> binds the prefix ${V} to an empty namespace`);if(V==="xmlns"||V==="xml"!=(G===
Kc))return i(g,`<${C[0]}> rebinds a reserved prefix or namespace (${E})`);h.has(V)||h.set(V,[]),h.get(V).push(G),k===jc&&(k=[]),k.push(V)}let I=v(C[0],C[0]);for(let E in L){
if(I)break;E!=="xmlns"&&!E.startsWith("xmlns:")&&(I=v(E,C[0]))}if(I)return i(g,I);y=!0,t(C[0],L,u.length,m),Y[1]?(b(k),r(C[0])):(u.push(C[0]),p.push(k)),w=c.lastIndex}
if(_)return _}return u.length?i(e.length,`<${u[u.length-1]}> is never closed`):y?null:"no root element"}function q0(e,t,r){return new Promise((a,i)=>{let A=[],l=0,
s=!1,c=e.internalStream("uint8array");c.on("data",n=>{if(!s){if(l+=n.length,l>t){s=!0,c.pause(),i(new dr(r()));return}A.push(n)}}),c.on("error",n=>{s||(s=!0,i(n))}),
c.on("end",()=>{s||(s=!0,a(Buffer.concat(A,l)))}),c.resume()})}async function V0(e,t,r){let a=new Map,i=0;for(let l of t){let s=e.file(l)._data?.uncompressedSize;
if(!(Number.isSafeInteger(s)&&s>=0)||s>bo)throw new dr(`${l} expands to more than ${bo/ai} MB`);if(i+=s,i>wo)throw new dr(`the XML parts expand to more than ${wo/
ai} MB together`);a.set(l,s)}let A={};for(let[l,s]of a){let c=await q0(e.file(l),s,()=>`${l} expands past the ${s} bytes its ZIP directory gives`),n=c[0]===255&&
c[1]===254?"utf-16le":c[0]===254&&c[1]===255?"utf-16be":null;try{A[l]=new TextDecoder(n??"utf-8",{fatal:!0}).decode(c)}catch{r.push(`${l}: not well-formed XML, \
the text is not ${n?"UTF-16":"UTF-8"}`)}}return A}var $c=e=>e.replace(/(^|\/)_rels\/([^/]*)\.rels$/,"$1$2"),Y0=e=>e.replace(/([^/]*)$/,"_rels/$1.rels");function H0(e,t){
let r=t.startsWith("/")?t.slice(1):$c(e).replace(/[^/]*$/,"")+t;try{r=decodeURIComponent(r)}catch{}let a=[];for(let i of r.split("/"))i===".."?a.pop():i!=="."&&
i!==""&&a.push(i);return a.join("/")}Jc(tf.default,"pptx engine");var Z0=/^https?:\/\//i;function J0(e){let t=new Set;for(let r of[...e.slides,...e.slideLayouts,e.masterSlide])for(let a of r?._relsMedia??
[])a.type!=="online"&&!a.data&&typeof a.path=="string"&&Z0.test(a.path)&&t.add(a.path);if(t.size)throw new Error(`remote image URLs are not fetched: ${[...t].join(
", ")}; download the file first and pass its local path as "path", or its bytes as "data" ("image/png;base64,...")`)}var xo=class extends ti{constructor(...t){super(
...t);let r=this.exportPresentation;this.exportPresentation=async a=>(J0(this),r(a))}};var vm=xo;var export_JSZip=tf.default;export{export_JSZip as JSZip,ef as PackageReader,xo as PptxGenJS,vm as default};
